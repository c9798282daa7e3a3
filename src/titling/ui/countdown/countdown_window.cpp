#include "titling/ui/countdown/countdown_window.h"

#include "components/controls/balloon.h"
#include "components/desktop/screens.h"
#include "components/forms/bindings.h"
#include "components/look/look.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using namespace std::chrono_literals;
using enum TTypeInfosTitre;

namespace {

constexpr QSize Panneau{100, 50};
constexpr int HauteurLegende = 15;
constexpr qreal Arrondi = 7.5;
constexpr QRect ZonePublicites{2, 15, 14, 14};
constexpr QRect ZoneEnregistrement{2, 32, 14, 14};

// The speed of a drag is measured over the first, and played back in steps of the second.
constexpr auto DureeMesure = 80ms;
constexpr auto PasGlissade = 2ms;

} // namespace

TFicheCompteurs::TFicheCompteurs(TServiceCompteur& compteur)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_compteur(compteur), m_reglages(compteur.Reglages), m_bulle(new TBulleInfo(this))
{
    setObjectName(u"FicheCompteurs");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    SuivreLangue(this, [this] { setWindowTitle(Texte(Msg::OngletIntroTiming)); });

    m_horloge.setInterval(30ms);
    connect(&m_horloge, &QTimer::timeout, this, &TFicheCompteurs::ReglerTemps);
    connect(&compteur, &TServiceCompteur::Change, this, &TFicheCompteurs::ReglerTemps);
    m_horlogeMesure.setInterval(DureeMesure);
    connect(&m_horlogeMesure, &QTimer::timeout, this, [this] { m_glissade.Position = pos(); });
    m_horlogeGlissade.setInterval(PasGlissade);
    connect(&m_horlogeGlissade, &QTimer::timeout, this, &TFicheCompteurs::Glisser);

    resize(Panneau);
    const bool dejaPlacee = m_reglages.Gauche.EtaitStocke() && m_reglages.Haut.EtaitStocke();
    Placer(dejaPlacee ? QPoint(m_reglages.Gauche.Valeur(), m_reglages.Haut.Valeur()) : Limites().center());
    SuivreReglages(this,
                   {&m_reglages.Visible, &m_reglages.ProchainTitre, &m_reglages.Transparente, &m_reglages.Transparence},
                   [this] { ColorierFiche(); });
}

void TFicheCompteurs::Apercu(std::optional<quint32> couleur)
{
    m_apercu = couleur;
    update();
}

void TFicheCompteurs::ColorierFiche()
{
    setFixedSize(Panneau.width() * (m_reglages.ProchainTitre.Valeur() ? 2 : 1), Panneau.height());
    QPainterPath forme;
    forme.addRoundedRect(rect(), Arrondi, Arrondi);
    setMask(forme.toFillPolygon().toPolygon());
    setWindowOpacity(m_reglages.Transparente.Valeur() ? 1 - m_reglages.Transparence.Valeur() / 255.0 : 1);
    Placer({m_reglages.Gauche.Valeur(), m_reglages.Haut.Valeur()});
    setVisible(m_reglages.Visible.Valeur());
    ReglerTemps();
}

void TFicheCompteurs::ReglerTemps()
{
    if (!isVisible() || m_compteur.Temps(itOnAir, MaintenantPrecis()) == 0ms)
        m_horloge.stop();
    else if (!m_horloge.isActive())
        m_horloge.start();
    if (!isVisible() || !m_compteur.Ecran()) m_bulle->hide();
    update();
}

void TFicheCompteurs::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    PeindrePanneau(peintre, itOnAir, Texte(Msg::TitreEnCours), m_reglages.CouleurTexte.Valeur());
    if (m_compteur.Ecran()) Icone(u"ad_break").paint(&peintre, ZonePublicites);
    if (m_compteur.EnregistrementAllume()) Icone(u"record").paint(&peintre, ZoneEnregistrement);

    peintre.translate(Panneau.width(), 0);
    PeindrePanneau(peintre, itNext, Texte(Msg::TitreSuivant), m_reglages.TexteProchain.Valeur());
}

void TFicheCompteurs::PeindrePanneau(QPainter& peintre, TTypeInfosTitre type, const QString& legende,
                                     quint32 couleurTexte) const
{
    const QRect panneau({}, Panneau);
    peintre.fillRect(panneau, QColor::fromRgb(m_apercu.value_or(m_compteur.CouleurFond(type, Maintenant()))));
    peintre.setPen(QColor::fromRgb(couleurTexte));

    QFont police = font();
    police.setBold(true);
    police.setUnderline(true);
    police.setPixelSize(11);
    peintre.setFont(police);
    peintre.drawText(QRect(0, 1, Panneau.width(), HauteurLegende), Qt::AlignCenter, legende);

    police = font();
    police.setPixelSize(33);
    peintre.setFont(police);
    peintre.drawText(panneau.adjusted(0, HauteurLegende, 0, -2), Qt::AlignCenter | Qt::TextDontClip,
                     FormaterCompteur(m_compteur.Temps(type, MaintenantPrecis())));
}

bool TFicheCompteurs::SurPublicites(const QPoint& point) const
{
    return m_compteur.Ecran() && ZonePublicites.contains(point);
}

void TFicheCompteurs::mousePressEvent(QMouseEvent* evenement)
{
    m_horlogeGlissade.stop();
    m_bulle->hide();
    if (SurPublicites(evenement->pos())) {
        const auto& [titre, contenu] = *m_compteur.Ecran();
        if (!contenu.isEmpty()) m_bulle->Afficher(mapToGlobal(ZonePublicites.center()), titre, contenu);
    } else if (evenement->button() == Qt::LeftButton) {
        m_decalage = pos() - evenement->globalPosition().toPoint();
    }
}

void TFicheCompteurs::mouseMoveEvent(QMouseEvent* evenement)
{
    if (!m_decalage) return setCursor(SurPublicites(evenement->pos()) ? Qt::PointingHandCursor : Qt::ArrowCursor);

    setCursor(Qt::BlankCursor);
    Placer(evenement->globalPosition().toPoint() + *m_decalage);
    if (m_horlogeMesure.isActive()) return;
    m_glissade.Position = pos();
    m_horlogeMesure.start();
}

void TFicheCompteurs::mouseReleaseEvent(QMouseEvent* evenement)
{
    if (evenement->button() != Qt::LeftButton || !m_decalage) return;

    unsetCursor();
    const QPoint decalage = *std::exchange(m_decalage, std::nullopt);
    if (!m_horlogeMesure.isActive()) return;

    m_horlogeMesure.stop();
    QCursor::setPos(pos() - decalage);
    m_glissade = {pos(), (pos() - m_glissade.Position) / (DureeMesure / PasGlissade)};
    m_horlogeGlissade.start();
}

void TFicheCompteurs::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    if (!SurPublicites(evenement->pos())) m_reglages.Visible.Definir(false);
}

void TFicheCompteurs::closeEvent(QCloseEvent* evenement)
{
    if (evenement->spontaneous()) m_reglages.Visible.Definir(false);
}

QRect TFicheCompteurs::Limites() const
{
    const QRect zone = ZoneEcrans();
    return {zone.topLeft(), (zone.size() - size() + QSize(1, 1)).expandedTo({1, 1})};
}

void TFicheCompteurs::Placer(const QPoint& position)
{
    const QRect limites = Limites();
    m_reglages.Gauche.Definir(std::clamp(position.x(), limites.left(), limites.right()));
    m_reglages.Haut.Definir(std::clamp(position.y(), limites.top(), limites.bottom()));
    move(m_reglages.Gauche.Valeur(), m_reglages.Haut.Valeur());
}

void TFicheCompteurs::Glisser()
{
    if (!m_glissade.EnMouvement()) return m_horlogeGlissade.stop();
    m_glissade.Avancer(Limites());
    Placer(m_glissade.Position.toPoint());
}
