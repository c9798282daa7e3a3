/*
 * Runs a notification-area icon for a window: it shows a still image or steps through several, one
 * a second, and can turn closing the window into hiding it. While `m_ordre` is empty, the image in
 * `m_repos` is shown; otherwise the timer chooses.
 */
#include "components/desktop/tray_icon.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

using namespace std::chrono_literals;

namespace {

// What the notification area of Windows can hold.
constexpr int LongueurHint = 127;
constexpr int LongueurTitreBulle = 63;
constexpr int LongueurTexteBulle = 255;

} // namespace

TPiconeBarreTache::TPiconeBarreTache(QWidget* fenetre, QList<QIcon> images)
    : QObject(fenetre), m_fenetre(fenetre), m_images(std::move(images))
{
    Afficher(0);
    m_animation.setInterval(1s);
    connect(&m_animation, &QTimer::timeout, this, &TPiconeBarreTache::Avancer);
    connect(&m_icone, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason raison) {
        if (raison == QSystemTrayIcon::Trigger) emit Clic();
    });
    fenetre->installEventFilter(this);
}

bool TPiconeBarreTache::ZoneDisponible()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TPiconeBarreTache::DefinirVisible(bool visible)
{
    m_icone.setVisible(visible);
}

void TPiconeBarreTache::DefinirMenu(QMenu* menu)
{
    m_icone.setContextMenu(menu);
}

void TPiconeBarreTache::DefinirHint(const QString& texte)
{
    m_icone.setToolTip(texte.left(LongueurHint));
}

void TPiconeBarreTache::DefinirImage(int image)
{
    m_repos = image;
    // During an animation the image is only noted; `Animer` shows it on an empty order.
    if (m_ordre.isEmpty()) Afficher(image);
}

void TPiconeBarreTache::Animer(const QList<int>& ordre)
{
    m_ordre = ordre;
    // A running timer is not restarted, so calls that come faster than once a second do not hold
    // back its next step.
    if (ordre.isEmpty()) {
        m_animation.stop();
        Afficher(m_repos);
    } else if (!m_animation.isActive())
        m_animation.start();
}

void TPiconeBarreTache::Avancer()
{
    // An order of two set while the position is 3 brings it back to 0, so the index below stays in
    // range.
    m_position = m_position + 1 < m_ordre.size() ? m_position + 1 : 0;
    Afficher(m_ordre[m_position]);
}

void TPiconeBarreTache::Afficher(int image)
{
    // Too high an index gives the last image; with no images the result is -1 and nothing changes.
    image = std::min(image, int(m_images.size()) - 1);
    if (image < 0 || image == m_affichee) return;
    m_affichee = image;
    m_icone.setIcon(m_images[image]);
}

void TPiconeBarreTache::ShowBalloonHint(const QString& titre, const QString& texte, TGenreDialogue genre)
{
    auto icone = QSystemTrayIcon::Information;
    if (genre == TGenreDialogue::Avertissement) icone = QSystemTrayIcon::Warning;
    if (genre == TGenreDialogue::Erreur) icone = QSystemTrayIcon::Critical;
    m_icone.showMessage(titre.left(LongueurTitreBulle), texte.left(LongueurTexteBulle), icone);
}

void TPiconeBarreTache::CacherApplication()
{
    // Without a notification area there is no icon to call a hidden window back, so it is
    // minimised, or shown if hidden.
    if (ZoneDisponible())
        m_fenetre->hide();
    else if (m_fenetre->isVisible())
        m_fenetre->setWindowState(m_fenetre->windowState() | Qt::WindowMinimized);
    else
        m_fenetre->show();
}

void TPiconeBarreTache::MontrerApplication()
{
    m_fenetre->setWindowState(m_fenetre->windowState() & ~Qt::WindowMinimized);
    m_fenetre->show();
    m_fenetre->raise();
    m_fenetre->activateWindow();
}

bool TPiconeBarreTache::eventFilter(QObject*, QEvent* evenement)
{
    // Refusing to close would hold up the end of the user's session.
    if (evenement->type() != QEvent::Close || !m_reduireSiFin || qGuiApp->isSavingSession()) return false;
    // A close event starts out accepted, so it must be refused here; returning true keeps it from
    // the window's own handler.
    evenement->ignore();
    CacherApplication();
    emit Reduite();
    return true;
}
