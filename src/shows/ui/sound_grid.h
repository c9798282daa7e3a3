#pragma once

#include <QTableView>

// What the two lists of sounds, the crossfade tool's and the CD analysis', have in common.

/// A grid of blue text on light yellow rows, the selected one in full yellow.
QTableView* CreerGrilleDeSons(QAnyStringView nom, QAbstractItemModel* modele);

/// Selects the row `pas` further on, going round from either end to the other.
void AvancerEnBoucle(QTableView* grille, int pas);
