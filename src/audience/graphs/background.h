#pragma once

#include <QFont>
#include <QImage>

/// The background of graph files: the user's picture, tiled and signed with the product's address, or else the
/// built-in tile.
QImage ConstruireImageFond(const QString& fichier, QSize taille);

/// An opaque picture of that size, covered with copies of `motif` from its top left corner.
QImage Carreler(const QImage& motif, QSize taille);

/// The lettering of graphs.
QFont PoliceGraphique(int pixels, QFont::Weight graisse, bool italique = false);
