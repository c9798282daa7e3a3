#pragma once

#include "core/database/database.h"
#include "library/titles/title_row.h"

#include <vector>

struct TPassage
{
    TDateTime Date;
    TLigneTitre Titre;
    /// The true second (Unix time) at which it aired: in the hour that the clock repeats, a date names two.
    qint64 Instant = 0;
    /// Until the next row of the history; nothing for its newest one.
    std::optional<std::chrono::seconds> Duree;
    /// At its start or, failing that, at its end; nothing when nobody is known to have listened.
    std::optional<int> Auditeurs;
};

/// The plays from `debut` to just before `fin`, newest first as they aired.
std::vector<TPassage> LirePassages(TSqliteBase& base, TDateTime debut, TDateTime fin);
/// Those of the real last days, up to this very second.
std::vector<TPassage> LireDerniersPassages(TSqliteBase& base, int jours, TDateTime maintenant);
/// The true instant of now: in the hour that the clock repeats, its second pass once the history has been past its
/// first, `dernier` being the true instant of its newest row.
qint64 InstantDeMaintenant(TDateTime maintenant, std::optional<qint64> dernier);

bool HistoriqueContientUnPassage(TSqliteBase& base);

/// Turns the plays aired from the true instant `debut` to `fin`, ends included, into separators: those around them
/// keep their lengths.
void EffacerPassages(TSqliteBase& base, qint64 debut, qint64 fin);
void EffacerToutLHistorique(TSqliteBase& base);
