/*
 * Shows a balloon near a point of the screen, sized to its text and kept within the screen's
 * usable area. Afficher does the placing and starts or stops the closing timer; AfficherRefus
 * builds on it and sets m_refus. While that flag is set, the event filter on the parent moves the
 * balloon to the middle of the window if the field is hidden.
 */
#include "components/controls/balloon.h"

#include "components/forms/controls.h"
#include "components/forms/layouts.h"
#include "components/look/look.h"
#include "components/look/painting.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr int LargeurMaximale = 600;
constexpr int Marge = 10;
/// Keeps the balloon from under the pointer, whose leaving the control would close it.
constexpr int Ecart = 26;
constexpr std::chrono::seconds DureeRefus{8};

} // namespace

TBulleInfo::TBulleInfo(QWidget* parent)
    : QWidget(parent, Qt::ToolTip), m_titre(CreerEtiquette("BulleTitre")), m_texte(CreerEtiquette("BulleTexte"))
{
    // Its parent may have colours and a font of its own.
    setPalette(Nuancier().Palette());
    MettreEnValeur(m_titre);
    m_texte->setWordWrap(true);
    setLayout(EnColonne({EnLigne({CreerImage({}, "info_optional"), m_titre}), m_texte}));
    layout()->setContentsMargins(Marge, Marge, Marge, Marge);
    m_fermeture.setSingleShot(true);
    connect(&m_fermeture, &QTimer::timeout, this, &QWidget::hide);
    // Lets eventFilter see the parent being hidden, which a refusal has to survive.
    parent->installEventFilter(this);
}

void TBulleInfo::Afficher(const QPoint& pointe, const QString& titre, const QString& texte,
                          std::optional<std::chrono::milliseconds> duree)
{
    m_titre->setText(titre);
    m_texte->setText(texte);
    // Applies the new texts to the layout now, since the minimum size and the height for a width
    // are read just below.
    layout()->activate();
    // The widest line plus both margins: 300 pixels of text give 322, and 900 are held to 600,
    // where the text wraps. The layout's minimum may still raise it, for a long title.
    const int souhaitee = std::min(m_texte->fontMetrics().size(0, texte).width() + 2 * Marge + 2, LargeurMaximale);
    const int largeur = std::max(souhaitee, layout()->minimumSize().width());
    QRect zone(pointe + QPoint(0, Ecart), QSize(largeur, heightForWidth(largeur)));

    const QScreen* ecran = QGuiApplication::screenAt(pointe);
    const QRect limites = (ecran ? ecran : screen())->availableGeometry();
    // Without room below, the balloon goes above the point instead.
    if (zone.bottom() > limites.bottom()) zone.moveBottom(pointe.y() - Marge);
    // The left edge is applied last, so a balloon wider than the screen still shows the start of
    // its text.
    zone.moveLeft(std::max(limites.left(), std::min(zone.left(), limites.right() - largeur)));
    setGeometry(zone);
    // An ordinary balloon must not inherit the recentring of an earlier refusal. AfficherRefus
    // therefore sets the flag after this call, not before.
    m_refus = false;
    show();
    // Stopping matters too: the timer of an earlier balloon would otherwise close this one.
    duree ? m_fermeture.start(*duree) : m_fermeture.stop();
}

void TBulleInfo::AfficherRefus(const QPoint& pointe, const QString& raison)
{
    // A field that goes with its window has nobody left to tell.
    if (!parentWidget()->window()->isVisible()) return;
    Afficher(pointe, Texte(Msg::SaisieRefusee), raison, DureeRefus);
    m_refus = true;
    if (!parentWidget()->isVisible()) Recentrer();
}

bool TBulleInfo::eventFilter(QObject* objet, QEvent* evenement)
{
    // A spontaneous hide comes from the window system, as when the window is minimized, and is
    // left alone.
    if (m_refus && objet == parentWidget() && evenement->type() == QEvent::Hide && !evenement->spontaneous() &&
        isVisible())
        Recentrer();
    return QWidget::eventFilter(objet, evenement);
}

void TBulleInfo::Recentrer()
{
    // A field that its page takes away would leave the reason over another page, or over nothing.
    const QWidget* fenetre = parentWidget()->window();
    if (!fenetre->isVisible()) return hide();
    QRect zone = geometry();
    zone.moveCenter(fenetre->mapToGlobal(fenetre->rect().center()));
    setGeometry(zone);
}

void TBulleInfo::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    PeindreBoite(&peintre, rect(), Nuancier().Groupe, Nuancier().Vif, 0);
}

void TBulleInfo::mousePressEvent(QMouseEvent*)
{
    hide();
}
