/*
 * Turns a state into a text and a colour, and paints them as a rounded lamp. The window takes both
 * its panel and its icons from AspectDe, so they agree.
 */
#include "desk/ui/state_panel.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

/// In the order of TPastille.
constexpr QColor Couleurs[] = {{144, 144, 144}, {220, 60, 60}, {240, 155, 30}, {60, 170, 80}};

} // namespace

TAspectEtat AspectDe(const TEtatAntenne& etat)
{
    switch (etat.Etat) {
    // Aucun ends as an empty text on grey; the states below that give no colour are grey too, by
    // the default of Pastille.
    case TEtat::Aucun: break;
    case TEtat::TropRapide: return {u"Actualisation trop rapide"_s};
    case TEtat::NonEnregistre: return {u"Serveur non enregistré"_s};
    case TEtat::Inaccessible: return {u"Serveur inaccessible"_s};
    case TEtat::Arrete: return {u"OFFLINE"_s, TPastille::Rouge};
    case TEtat::Attente: return {u"STAND BY"_s, TPastille::Orange};
    case TEtat::Antenne: return {u"ON AIR (%1)"_s.arg(etat.Auditeurs), TPastille::Vert};
    }
    return {};
}

TPanneauEtat::TPanneauEtat()
{
    setObjectName("PanneauEtat");
    setFixedHeight(62);
    QFont police = font();
    police.setBold(true);
    police.setPixelSize(24);
    setFont(police);
}

void TPanneauEtat::Afficher(const TAspectEtat& aspect)
{
    m_pastille = aspect.Pastille;
    setText(aspect.Texte);
    // setText does nothing when the text is the same, so a change of colour alone needs this.
    update();
}

void TPanneauEtat::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(Qt::white, 2));
    peintre.setBrush(Couleurs[static_cast<int>(m_pastille)]);
    // The 2-pixel pen is centred on the edge, so the rectangle is drawn 1 pixel inside.
    peintre.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 6, 6);
    peintre.drawText(rect(), Qt::AlignCenter, text());
}
