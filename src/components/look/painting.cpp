#include "components/look/painting.h"

#include "components/look/look.h"

namespace {

/// Anti-aliased drawing, with the painter put back as it was.
class TTrace
{
public:
    explicit TTrace(QPainter* peintre) : m_peintre(peintre)
    {
        peintre->save();
        peintre->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    }
    ~TTrace() { m_peintre->restore(); }
    Q_DISABLE_COPY_MOVE(TTrace)

private:
    QPainter* m_peintre;
};

bool Actif(const QStyleOption& option)
{
    return option.state.testFlag(QStyle::State_Enabled);
}

bool Survole(const QStyleOption& option)
{
    return option.state.testFlags(QStyle::State_Enabled | QStyle::State_MouseOver);
}

bool FocusClavier(const QStyleOption& option)
{
    return option.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
}

void PeindreTrait(QPainter* peintre, const QPolygonF& points, const QColor& couleur, qreal epaisseur)
{
    const TTrace trace(peintre);
    peintre->setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    peintre->drawPolyline(points);
}

/// The body of a check box or of a radio button. Returns its centre.
QPointF PeindreMarque(QPainter* peintre, const QStyleOption& option, bool ronde)
{
    const TNuancier& n = Nuancier();
    const int cote = std::min(option.rect.width(), option.rect.height());
    const QRectF zone = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {cote, cote}, option.rect);
    QColor fond = Actif(option) ? n.Groupe : n.Inactif;
    QColor bord = !Actif(option) ? n.Filet.darker(106) : Survole(option) ? n.Vif : n.Contour.darker(125);
    if (option.state.testAnyFlags(QStyle::State_On | QStyle::State_NoChange))
        fond = bord = !Actif(option) ? n.Contour : Survole(option) ? n.Accent : n.Vif;
    PeindreBoite(peintre, zone, fond, bord, ronde ? cote / 2.0 : 3.5);
    return zone.center();
}

void PeindreLegende(QPainter* peintre, const QRect& zone, const QStyleOptionTab& option, const QColor& couleur)
{
    peintre->setPen(Actif(option) ? couleur : TNuancier::EncreInactive);
    peintre->drawText(zone, Qt::AlignCenter | Qt::TextHideMnemonic,
                      option.fontMetrics.elidedText(option.text, Qt::ElideRight, zone.width(), Qt::TextShowMnemonic));
}

void PeindreOngletPrincipal(QPainter* peintre, const QStyleOptionTab& option)
{
    const TNuancier& n = Nuancier();
    const bool choisi = option.state.testFlag(QStyle::State_Selected);
    QRect zone = option.rect.adjusted(1, 0, -1, 0);
    peintre->setClipRect(option.rect);
    if (choisi) // open at the bottom, where it joins the page
        PeindreBoite(peintre, zone.adjusted(0, 0, 0, 2 * RayonCarte), n.Page, Qt::transparent, RayonCarte);
    else if (Survole(option))
        PeindreBoite(peintre, zone.adjusted(0, 0, 0, -3), MelangerCouleurs(n.Cadre, Qt::white, 25), Qt::transparent,
                     RayonCarte);
    if (FocusClavier(option)) PeindreBoite(peintre, zone.adjusted(2, 2, -2, -2), Qt::transparent, n.Vif);

    if (!option.icon.isNull() && option.iconSize.height() > 0) {
        const QRect image(zone.left() + 2, zone.top() + 5, zone.width() - 4, option.iconSize.height());
        option.icon.paint(peintre, image, Qt::AlignCenter, Actif(option) ? QIcon::Normal : QIcon::Disabled);
        zone.setTop(image.bottom());
    }
    PeindreLegende(peintre, zone.adjusted(2, 0, -2, -2), option, choisi ? QColor(Qt::black) : n.TexteCadre);
}

} // namespace

int HauteurControle(const QFontMetrics& mesures)
{
    return std::max(26, mesures.height() + 10);
}

void PeindreBoite(QPainter* peintre, const QRectF& zone, const QColor& fond, const QColor& bord, qreal rayon)
{
    const TTrace trace(peintre);
    const qreal retrait = bord.alpha() > 0 ? 0.5 : 0;
    peintre->setPen(bord.alpha() > 0 ? QPen(bord) : QPen(Qt::NoPen));
    peintre->setBrush(fond);
    peintre->drawRoundedRect(zone.adjusted(retrait, retrait, -retrait, -retrait), rayon, rayon);
}

void PeindreChevron(QPainter* peintre, const QRectF& zone, Qt::ArrowType sens, const QStyleOption& option)
{
    const qreal pointe = sens == Qt::DownArrow || sens == Qt::RightArrow ? 1.75 : -1.75;
    QPolygonF points{{-3.5, -pointe}, {0, pointe}, {3.5, -pointe}};
    if (sens == Qt::LeftArrow || sens == Qt::RightArrow)
        for (QPointF& point : points)
            point = point.transposed();
    PeindreTrait(peintre, points.translated(zone.center()),
                 Actif(option) ? TNuancier::EncreDiscrete : Nuancier().Contour, 1.4);
}

void PeindreBouton(QPainter* peintre, const QStyleOption& option)
{
    const TNuancier& n = Nuancier();
    const auto* bouton = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const bool parDefaut = bouton && bouton->features.testFlag(QStyleOptionButton::DefaultButton);
    if (!Actif(option))
        PeindreBoite(peintre, option.rect, n.Inactif, n.Filet);
    else if (option.state.testAnyFlags(QStyle::State_Sunken | QStyle::State_On))
        PeindreBoite(peintre, option.rect, n.Selection, n.Accent);
    else
        PeindreBoite(peintre, option.rect, MelangerCouleurs(n.Groupe, n.Vif, Survole(option) ? 14 : 4),
                     Survole(option) || parDefaut || FocusClavier(option) ? n.Vif : n.Contour);
    if (FocusClavier(option))
        PeindreBoite(peintre, option.rect.adjusted(1, 1, -1, -1), Qt::transparent, n.Vif, RayonControle - 1);
}

void PeindreSaisie(QPainter* peintre, const QStyleOption& option, const QColor& fond)
{
    const TNuancier& n = Nuancier();
    QColor bord = Survole(option) ? n.Contour.darker(120) : n.Contour;
    if (option.state.testFlag(QStyle::State_HasFocus)) bord = n.Vif;
    PeindreBoite(peintre, option.rect, fond, Actif(option) ? bord : n.Filet);
}

void PeindreCoche(QPainter* peintre, const QStyleOption& option)
{
    const QPointF centre = PeindreMarque(peintre, option, false);
    if (option.state.testFlag(QStyle::State_NoChange))
        PeindreTrait(peintre, QPolygonF{{-3.5, 0}, {3.5, 0}}.translated(centre), Qt::white, 1.8);
    else if (option.state.testFlag(QStyle::State_On))
        PeindreTrait(peintre, QPolygonF{{-3.8, 0.2}, {-1.2, 2.9}, {3.8, -2.8}}.translated(centre), Qt::white, 1.8);
}

void PeindreRadio(QPainter* peintre, const QStyleOption& option)
{
    const QPointF centre = PeindreMarque(peintre, option, true);
    if (option.state.testFlag(QStyle::State_On))
        PeindreBoite(peintre, QRectF(-3, -3, 6, 6).translated(centre), Qt::white, Qt::transparent, 3);
}

void PeindreEntete(QPainter* peintre, const QStyleOption& option)
{
    const QRect& zone = option.rect;
    peintre->fillRect(zone, Nuancier().Page);
    peintre->fillRect(zone.left(), zone.bottom(), zone.width(), 1, Nuancier().Filet);
    peintre->fillRect(zone.right(), zone.top(), 1, zone.height(), Nuancier().Filet);
}

void PeindreProgression(QPainter* peintre, const QStyleOptionProgressBar& option)
{
    const double part = (double(option.progress) - option.minimum) / (double(option.maximum) - option.minimum);
    if (part <= 0) return;
    QRectF zone = option.rect;
    if (option.state.testFlag(QStyle::State_Horizontal))
        zone.setWidth(zone.width() * part);
    else
        zone.setTop(zone.bottom() - zone.height() * part);
    const TNuancier& n = Nuancier();
    const QColor couleur = MelangerCouleurs(n.Vif, Qt::white, option.textVisible ? 45 : 0);
    PeindreBoite(peintre, zone, Actif(option) ? couleur : n.Contour, Qt::transparent, 4);
}

void PeindreOnglet(QPainter* peintre, const QStyleOptionTab& option, int niveau)
{
    const TTrace trace(peintre);
    if (niveau == 0) return PeindreOngletPrincipal(peintre, option);

    const TNuancier& n = Nuancier();
    const bool choisi = option.state.testFlag(QStyle::State_Selected);
    const QRect& zone = option.rect;
    if (choisi || Survole(option)) {
        const bool marque = choisi && Actif(option);
        if (niveau == 1)
            PeindreBoite(peintre, QRectF(zone.left() + 4, zone.bottom() - 2, zone.width() - 8, 3),
                         marque ? n.Vif : n.Contour, Qt::transparent, 1.5);
        else
            PeindreBoite(peintre, zone.adjusted(0, 0, -4, 0), marque ? n.Selection : n.Filet, Qt::transparent,
                         zone.height() / 2.0);
    }
    QRect legende = zone.adjusted(0, 0, niveau == 1 ? 0 : -4, niveau == 1 ? -3 : 0);
    if (FocusClavier(option))
        PeindreBoite(peintre, legende, Qt::transparent, n.Vif, niveau == 1 ? RayonControle : zone.height() / 2.0);
    if (!option.icon.isNull()) {
        option.icon.paint(peintre, legende.left() + 6, legende.top(), option.iconSize.width(), legende.height());
        legende.setLeft(legende.left() + option.iconSize.width());
    }
    if (choisi && niveau == 1) peintre->setFont(PoliceTitre(peintre->font()));
    PeindreLegende(peintre, legende, option, choisi ? TNuancier::Encre : TNuancier::EncreDiscrete.darker(115));
}

QFont PoliceTitre(QFont police)
{
    police.setWeight(QFont::DemiBold);
    return police;
}
