#pragma once

#include <QLabel>
#include <QTimer>

/// An information balloon with a title and a plain text. A click on it, or `hide`, closes it.
class TBulleInfo : public QWidget
{
    Q_OBJECT

public:
    explicit TBulleInfo(QWidget* parent);

    /// Opens beside a point of the screen. Without a duration it stays until it is closed.
    void Afficher(const QPoint& pointe, const QString& titre, const QString& texte,
                  std::optional<std::chrono::milliseconds> duree = {});
    /// Says for a few seconds why an entry was refused. When its control goes out of sight with its page, the balloon
    /// moves to the middle of the window, where it is still seen.
    void AfficherRefus(const QPoint& pointe, const QString& raison);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void Recentrer();

    QLabel* m_titre;
    QLabel* m_texte;
    QTimer m_fermeture;
    bool m_refus = false;
};
