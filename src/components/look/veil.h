#pragma once

#include <QAbstractItemView>

/// The translucent veil over a disabled list, whatever colours its cells have. The style gives one to every list.
class TVoileListe : public QWidget
{
    Q_OBJECT

public:
    /// The list's veil, made at the first call.
    static TVoileListe* De(QAbstractItemView* liste);

    /// Also veils the list while it has no row. Call it once the list has its model.
    void VoilerSiVide();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void paintEvent(QPaintEvent*) override;

private:
    explicit TVoileListe(QAbstractItemView* liste);
    void Actualiser();

    QAbstractItemView* m_liste;
    bool m_siVide = false;
};
