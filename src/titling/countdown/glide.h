#pragma once

#include <QPointF>
#include <QRect>

/// A window let go in motion: it slows down, and bounces off the limits of its position.
struct TGlissade
{
    QPointF Position;
    /// Pixels per step.
    QPointF Vitesse;

    bool EnMouvement() const;
    void Avancer(const QRect& limites);
};
