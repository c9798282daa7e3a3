#pragma once

#include <QColor>
#include <QPalette>

inline constexpr QColor CouleurFenetreDefaut{255, 128, 64};

/// `part` is the share of `b`, in percent.
QColor MelangerCouleurs(const QColor& a, const QColor& b, int part);

/// The contrast ratio of two colours, from 1 to 21. Text needs 4.5.
double Contraste(const QColor& a, const QColor& b);

/// Every colour of the look, derived from the one that the user chooses.
struct TNuancier
{
    explicit TNuancier(const QColor& fenetre);

    QPalette Palette() const;

    QColor Cadre;      ///< the user's colour: window frame and main tab strip
    QColor TexteCadre; ///< black, unless the frame is too dark for it
    QColor Page;
    QColor Groupe;
    QColor Filet;   ///< borders of groups, separators
    QColor Contour; ///< borders of inputs and buttons
    QColor Vif;     ///< marks and fills
    QColor Accent;  ///< dark enough for text on a page
    QColor Selection;
    QColor Inactif; ///< background of what is disabled

    static constexpr QColor Encre{33, 33, 38};
    static constexpr QColor EncreDiscrete{98, 98, 106};
    static constexpr QColor EncreInactive{148, 148, 154};
};
