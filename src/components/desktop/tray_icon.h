#pragma once

#include "components/dialogs/message_box.h"

#include <QIcon>
#include <QSystemTrayIcon>
#include <QTimer>

/// The notification-area icon of a window, and the window's way of hiding in it. On a desktop without such an area
/// the window is never hidden, since nothing could bring it back: it is minimised instead.
class TPiconeBarreTache : public QObject
{
    Q_OBJECT

public:
    /// Shows the first of `images` once it is made visible.
    TPiconeBarreTache(QWidget* fenetre, QList<QIcon> images);

    static bool ZoneDisponible();

    void DefinirVisible(bool visible);
    void DefinirMenu(QMenu* menu);
    void DefinirHint(const QString& texte);
    /// While on, closing the window only sends it to the notification area. On at first.
    void DefinirReduireSiFin(bool reduire) { m_reduireSiFin = reduire; }

    /// The picture shown while nothing is animated.
    void DefinirImage(int image);
    /// Shows these pictures in turn, one a second; an empty order stops. May be called again with the same order.
    void Animer(const QList<int>& ordre);
    int ImageAffichee() const { return m_affichee; }

    void ShowBalloonHint(const QString& titre, const QString& texte,
                         TGenreDialogue genre = TGenreDialogue::Information);

    /// For a hidden start too.
    void CacherApplication();
    void MontrerApplication();

signals:
    /// The left button, on the icon.
    void Clic();
    /// The user closed the window, and it went to the notification area.
    void Reduite();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Avancer();
    void Afficher(int image);

    QWidget* m_fenetre;
    QList<QIcon> m_images;
    QSystemTrayIcon m_icone;
    QTimer m_animation;
    QList<int> m_ordre;
    qsizetype m_position = 0;
    int m_repos = 0;
    int m_affichee = -1;
    bool m_reduireSiFin = true;
};
