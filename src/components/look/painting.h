#pragma once

#include <QPainter>
#include <QStyleOption>

// The shapes of the look. Only the style and the components that extend it draw with these.

inline constexpr int RayonControle = 5;
inline constexpr int RayonCarte = 8;

/// Edits, lists and buttons share one height, so that rows line up.
int HauteurControle(const QFontMetrics& mesures);

/// A rounded box with a one-pixel border; either colour may be transparent.
void PeindreBoite(QPainter* peintre, const QRectF& zone, const QColor& fond, const QColor& bord = Qt::transparent,
                  qreal rayon = RayonControle);
void PeindreChevron(QPainter* peintre, const QRectF& zone, Qt::ArrowType sens, const QStyleOption& option);

void PeindreBouton(QPainter* peintre, const QStyleOption& option);
void PeindreSaisie(QPainter* peintre, const QStyleOption& option, const QColor& fond);
void PeindreCoche(QPainter* peintre, const QStyleOption& option);
void PeindreRadio(QPainter* peintre, const QStyleOption& option);
void PeindreEntete(QPainter* peintre, const QStyleOption& option);
void PeindreProgression(QPainter* peintre, const QStyleOptionProgressBar& option);

/// Level 0 is the main window's strip; 1 and deeper are the page controls nested in it.
void PeindreOnglet(QPainter* peintre, const QStyleOptionTab& option, int niveau);

/// The same font, as the titles of groups wear it.
QFont PoliceTitre(QFont police);
