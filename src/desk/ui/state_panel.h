#pragma once

#include "desk/status_page.h"

#include <QLabel>

/// The colour of a state, on the panel and in the icons.
enum class TPastille { Gris, Rouge, Orange, Vert };

struct TAspectEtat
{
    QString Texte;
    TPastille Pastille = TPastille::Gris;
};

TAspectEtat AspectDe(const TEtatAntenne& etat);

/// The lamp that the presenter reads from across the studio.
class TPanneauEtat : public QLabel
{
public:
    TPanneauEtat();

    void Afficher(const TAspectEtat& aspect);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    TPastille m_pastille = TPastille::Gris;
};
