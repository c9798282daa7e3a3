/*
 * Draws the splash logo and, over it, a gauge that moves forward at each call to Next. The count
 * held in m_avancement is the only state: Next raises it, and drawContents turns it into a bar
 * width.
 */
#include "shell/startup/splash.h"

#include "components/look/look.h"

#include <QBitmap>
#include <QPainter>

namespace {

constexpr QSize TailleLogo{189, 180};
constexpr QRectF Jauge{112.5, 143.5, 44, 16};
constexpr int AvancementMax = 9;

void PeindrePastille(QPainter* peintre, const QRectF& zone, const QColor& couleur)
{
    peintre->setBrush(couleur);
    peintre->drawRoundedRect(zone, zone.height() / 2, zone.height() / 2);
}

} // namespace

TFicheSplash::TFicheSplash() : QSplashScreen(Icone(u"splash").pixmap(TailleLogo))
{
    // The mask is taken at a pixel ratio of 1.0 because a widget's mask is in logical coordinates,
    // whatever the screen's scale.
    setMask(Icone(u"splash").pixmap(TailleLogo, 1.0).mask());
}

void TFicheSplash::Next()
{
    // Successive calls give 2, 4, 6, 8, then 9; the fifth fills the gauge and later ones change
    // nothing.
    m_avancement = std::min(m_avancement + 2, AvancementMax);
    // Paints at once, without waiting for the event loop; the version in QSplashScreen would also
    // process pending events.
    QWidget::repaint();
}

void TFicheSplash::drawContents(QPainter* peintre)
{
    peintre->setRenderHint(QPainter::Antialiasing);
    peintre->setPen(QColor(90, 96, 104));
    PeindrePastille(peintre, Jauge, QColor(232, 235, 238));
    if (m_avancement == 0) return;

    QRectF barre = Jauge.adjusted(1.5, 1.5, -1.5, -1.5);
    // The bar is never narrower than it is high, so its ends stay round: inside 41 by 13, a count
    // of 2 gives 9.1, raised to 13, while 4 gives 18.2.
    barre.setWidth(std::max(barre.width() * m_avancement / AvancementMax, barre.height()));
    peintre->setPen(Qt::NoPen);
    PeindrePastille(peintre, barre, QColor(38, 160, 52));
    PeindrePastille(peintre, barre.adjusted(2, 1, -2, -barre.height() / 2), QColor(120, 214, 110));
}
