#pragma once

#include "audience/monitoring/server.h"
#include "audience/statistics/period_figures.h"

/// The last column of the live grid, which shows a check mark for a server on air.
constexpr int ColonneEtatAudience = 7;

struct TCelluleAudience
{
    QString Texte;
    /// What the column sorts on; below any figure when the cell shows none.
    double Valeur = -1;
};

/// A row of one of the two audience grids.
struct TLigneAudience
{
    enum class Genre { Total, EnLigne, EnDefaut, NonTeste };

    Genre Nature = Genre::Total;
    /// Empty for the total.
    QString Adresse;
    /// The name comes first.
    std::vector<TCelluleAudience> Cellules;
};

using TLignesAudience = std::vector<TLigneAudience>;

/// Listeners, capacity, load, bitrate, listening time, uptime and state of each server, then their total.
TLignesAudience LignesActuelles(const TServeurs& serveurs, bool outilActif);

/// Minimum, average and maximum of each server, empty where the period has no figure, then of their total, 0 until
/// there is one.
TLignesAudience LignesCumul(const TServeurs& serveurs, bool outilActif, const std::optional<TBilanAudience>& bilan);

/// The total counts as the greatest row.
void TrierLignes(TLignesAudience& lignes, int colonne, Qt::SortOrder ordre);
