#pragma once

#include "core/database/database.h"
#include "library/titles/progress.h"

#include <vector>

struct TLigneHistorique
{
    static constexpr int Separateur = -1;

    TDateTime Date;
    int Titre = Separateur;
    int Auditeurs = 0;
};

/// The rows of a query on the date, the title's id and the listeners.
std::vector<TLigneHistorique> LireLignesHistorique(TSqliteRequete requete);

/// Puts `passages` in place of the history from `debut` to `fin`, and leaves its ids without gaps. A row that the
/// history has at the very second `debut` is kept in place of theirs. The caller holds the write batch.
void RemplacerPassages(TSqliteBase& base, std::vector<TLigneHistorique> passages, TDateTime debut, TDateTime fin,
                       TSuiviPlaylist& suivi);
