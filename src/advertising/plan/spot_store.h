#pragma once

#include "core/time/clock.h"

#include <QList>

#include <optional>
#include <set>

class TSqliteBase;

// Changes to the table of the spots. Each is all or nothing, and throws ESqlite.

/// A break holds a campaign once at most.
struct TCleSpot
{
    TDateTime Ecran;
    int IDCampagne = 0;
};

/// Swaps a planned spot with the one `pas` ranks further, when that one is planned too.
void DeplacerSpot(TSqliteBase& base, TCleSpot spot, int pas);
/// The others of their breaks close ranks, and a break left without a spot goes.
void SupprimerSpots(TSqliteBase& base, const QList<TCleSpot>& spots);
/// The same, and their breaks' warnings follow; a break that has aired is left alone. `autopromos` is the table of
/// RepartirAutopromos.
void SupprimerSpotsProgrammes(TSqliteBase& base, QList<TCleSpot> spots, const QList<int>& autopromos,
                              TDateTime maintenant);
void SupprimerDiffusions(TSqliteBase& base, TDateTime debut, TDateTime fin);
/// Deletes what is planned beyond the horizon. A break whose time went by without its airing stays, as history.
void RognerPlan(TSqliteBase& base, TDateTime horizon);
/// Leaves only the plan to come. It works in slices, and a failure leaves the newest history.
void ViderHistoriquePublicites(TSqliteBase& base, TDateTime maintenant);

/// The breaks of the period that have aired. Once the clock is put back, some of them lie ahead.
std::set<TDateTime> EcransDiffuses(TSqliteBase& base, TDateTime debut, TDateTime fin);
bool EstEcranDiffuse(TSqliteBase& base, TDateTime ecran);
std::optional<TDateTime> DernierEcran(TSqliteBase& base);
bool HistoriquePublicitesExiste(TSqliteBase& base, TDateTime maintenant);
