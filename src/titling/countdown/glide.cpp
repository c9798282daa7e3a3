/*
 * Moves a point one step at a time, with friction and rebounds; the caller repeats Avancer while
 * EnMouvement holds.
 */
#include "titling/countdown/glide.h"

#include <algorithm>

namespace {

constexpr double Frottement = 0.98;
constexpr double CarreVitesseMinimale = 0.005;

void Rebondir(qreal& position, qreal& vitesse, int minimum, int maximum)
{
    const qreal bord = std::clamp<qreal>(position, minimum, maximum);
    if (bord == position) return;
    // Mirrors the overshoot: with limits 0 and 100, 104 becomes 96. The second clamp handles large
    // overshoots: 250 gives -50, then 0.
    position = std::clamp<qreal>(2 * bord - position, minimum, maximum);
    vitesse = -vitesse;
}

} // namespace

bool TGlissade::EnMouvement() const
{
    return QPointF::dotProduct(Vitesse, Vitesse) >= CarreVitesseMinimale;
}

void TGlissade::Avancer(const QRect& limites)
{
    Vitesse *= Frottement;
    Position += Vitesse;
    Rebondir(Position.rx(), Vitesse.rx(), limites.left(), limites.right());
    Rebondir(Position.ry(), Vitesse.ry(), limites.top(), limites.bottom());
}
