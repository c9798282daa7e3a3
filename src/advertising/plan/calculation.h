#pragma once

#include "advertising/plan/request.h"

#include <QList>

class QRandomGenerator;

struct TDemandeCalculPublicites
{
    TProgrammationPublicites Requete;
    int Maximum = 0;
    /// Advertisements per self-promotion.
    int Autopromos = 1;
    /// In ascending order.
    QList<int> ListeMinutes;
    int NbJours = 0;
    TDateTime Moment;
    /// A break whose files are already in place: it keeps its spots, which count towards their day.
    std::optional<TDateTime> EcranPrepare;
};

/// Replaces the plan of the requested days, but for the breaks that have aired. Each period is all or nothing; throws
/// ESqlite at the first that fails.
void CalculerPublicites(TSqliteBase& base, const TDemandeCalculPublicites& demande, QRandomGenerator& hasard);
