#pragma once

#include "core/time/clock.h"

#include <QString>

#include <optional>

/// The rows of `statistiques` that a job is about: all of them by default.
struct TSelectionAudience
{
    std::optional<int> IDServeur;
    QString NomServeur;
    /// Both are included.
    TDateTime Debut = TDateTime::min();
    TDateTime Fin = TDateTime::max();

    bool ToutePeriode() const { return Debut == TDateTime::min(); }
};

/// The SQL condition of a selection. Bind Debut, Fin and IDServeur, in that order and before any other value.
inline const QString ConditionSelection = QStringLiteral("date BETWEEN ?1 AND ?2 AND (?3 IS NULL OR serveur_id = ?3)");
