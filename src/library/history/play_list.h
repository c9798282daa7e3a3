#pragma once

#include "core/database/database.h"
#include "library/titles/title_row.h"

#include <vector>

struct TPassage
{
    TDateTime Date;
    TLigneTitre Titre;
    /// Until the next row of the history; nothing for its newest one.
    std::optional<std::chrono::seconds> Duree;
    /// At its start or, failing that, at its end; nothing when nobody is known to have listened.
    std::optional<int> Auditeurs;
};

/// The plays from `debut` to just before `fin`, newest first.
std::vector<TPassage> LirePassages(TSqliteBase& base, TDateTime debut, TDateTime fin);
/// Those of the last days, up to this very second.
std::vector<TPassage> LireDerniersPassages(TSqliteBase& base, int jours, TDateTime maintenant);

bool HistoriqueContientUnPassage(TSqliteBase& base);

/// Turns the plays of the period, ends included, into separators: those around them keep their lengths.
void EffacerPassages(TSqliteBase& base, TDateTime debut, TDateTime fin);
void EffacerToutLHistorique(TSqliteBase& base);
