#pragma once

#include "audience/graphs/day_curves.h"

#include <QColor>
#include <QImage>

class QPainter;

struct TSerieAudience
{
    QString Titre;
    QColor Couleur;
    bool Active = false;
    TListe Valeurs{};
};

/// The picture of one day's listeners. A plain value, which any thread may draw.
struct TGraphiqueAudience
{
    /// Tiled behind the graph; without one, the surface shows through.
    QImage Fond;
    QString Titre;
    std::array<QString, 2> Pied;
    bool PiedVisible = true;
    /// The total, and over it one server.
    std::array<TSerieAudience, 2> Series{{{.Couleur{0, 128, 255}, .Active = true}, {.Couleur{255, 0, 0}}}};
    int MaximumAxe = 100;
    bool Lisse = false;
    /// The hours of the day drawn, as the clock read them; the curves have 60 values for each.
    THeuresJour Heures = HeuresOrdinaires();

    int ValeurMaximale() const;
    void Dessiner(QPainter& peintre, const QRect& zone) const;
};

/// Titled and captioned in the current language, with an axis that holds the day's record.
TGraphiqueAudience ComposerGraphique(const TInfosGraphique& jour, bool piedVisible);

/// The first of 1, 2, 5, 10, 20... that cuts the axis into at most that many steps.
int PasAxe(int maximum, int nombreDePas);
