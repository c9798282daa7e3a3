#pragma once

#include "advertising/campaigns/campaign.h"

#include <QList>

#include <vector>

class QRandomGenerator;

/// The bits of the column "erreur": the first on a spot's row, the others on a break's header row.
enum TAvertissementPlan { apQuantiteManquee = 1, apAutopromosManquantes = 2, apEcranReduit = 4 };

/// A campaign's share of one day.
struct TStockDiffusion
{
    const TCampagne* Campagne = nullptr;
    /// What is left of its daily quantity.
    int Voulus = 0;
    int Places = 0;

    int Surplus() const { return std::max(Places - Voulus, 0); }
};

struct TEcran
{
    TDateTime TimeStamp;
    int Avertissement = 0;
    /// Indexes in the day's stock, in playing order.
    std::vector<int> Spots;
};

struct TJourPublicitaire
{
    /// The first moment that is planned: midnight, but for today.
    TDateTime TimeStamp;
    /// In order of time.
    std::vector<TEcran> Ecrans;
    std::vector<TStockDiffusion> Stock;
};

/// Shares the day's empty breaks among its stock, and drops those that stay empty. `autopromos` is the table of
/// RepartirAutopromos.
void PlanifierJour(TJourPublicitaire& jour, const QList<int>& autopromos, QRandomGenerator& hasard);
