#pragma once

#include "titling/countdown/countdown.h"
#include "titling/countdown/glide.h"

#include <QWidget>

class TBulleInfo;

/// The small window that floats above all others and counts the intro down. It shows itself when the settings say so.
class TFicheCompteurs : public QWidget
{
    Q_OBJECT

public:
    explicit TFicheCompteurs(TServiceCompteur& compteur);

    /// Shows a background colour in place of the real ones, until called without one.
    void Apercu(std::optional<quint32> couleur);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void ColorierFiche();
    void ReglerTemps();
    void PeindrePanneau(QPainter& peintre, TTypeInfosTitre type, const QString& legende, quint32 couleurTexte) const;
    bool SurPublicites(const QPoint& point) const;
    /// The positions that keep the whole window on the monitors.
    QRect Limites() const;
    void Placer(const QPoint& position);
    void Glisser();

    TServiceCompteur& m_compteur;
    TReglagesCompteur& m_reglages;
    TBulleInfo* m_bulle;
    std::optional<quint32> m_apercu;
    /// From the cursor to the window's corner, while it is dragged.
    std::optional<QPoint> m_decalage;
    TGlissade m_glissade;
    QTimer m_horloge;
    QTimer m_horlogeMesure;
    QTimer m_horlogeGlissade;
};
