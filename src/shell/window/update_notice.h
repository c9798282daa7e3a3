#pragma once

#include <QLabel>
#include <QTimer>

/// The blinking line across the top of the window that announces a newer version.
class TAvisMiseAJour : public QLabel
{
    Q_OBJECT

public:
    TAvisMiseAJour();

    /// An empty version takes the notice away.
    void Annoncer(const QString& version);
    /// True during the dark half of a blink, which the window's title shares.
    bool Eteint() const { return m_eteint; }

signals:
    void Clignote();
    void Clique();

protected:
    void mouseReleaseEvent(QMouseEvent* evenement) override;

private:
    void Afficher(bool eteint);

    QString m_version;
    QTimer m_clignotement;
    bool m_eteint = false;
};
