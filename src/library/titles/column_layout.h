#pragma once

#include "library/titles/columns.h"

#include <vector>

/// The two ids are never shown.
inline constexpr int NombreColonnesVisibles = static_cast<int>(TTypeColumn::tcID);
/// A stored width below this one stands for the default.
inline constexpr int LargeurColonneMin = 31;

/// One column of the grid's layout.
struct TValeur
{
    TTypeColumn Index;
    int Largeur;
    /// The column's rank among the sort keys, from 1; negative when descending.
    int SortOrder;
};

/// Every column, from left to right, the two ids last.
using TValeurs = std::vector<TValeur>;

struct TCleTri
{
    TTypeColumn Colonne;
    Qt::SortOrder Sens;
};

/// Reads groups such as "2*200/1\". What is missing or damaged takes its default.
TValeurs LireColonnesPlaylist(QStringView texte);
QString EcrireColonnesPlaylist(const TValeurs& valeurs);

/// The sort keys, the first one first.
std::vector<TCleTri> OrdrePlaylist(const TValeurs& valeurs);
/// Makes `premiere` the first key; the others keep their order and their directions.
void Prioriser(TValeurs& valeurs, TCleTri premiere);
