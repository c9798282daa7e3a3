/*
 * Greys out a list by laying a child widget over it that lets the mouse through. The list's enable
 * and resize events, and after VoilerSiVide its model's row signals, all lead to Actualiser, which
 * works out the veil's place and visibility afresh from the state of the list.
 */
#include "components/look/veil.h"

#include "components/look/look.h"

#include <QEvent>
#include <QPainter>

TVoileListe* TVoileListe::De(QAbstractItemView* liste)
{
    // Being a direct child of its list is the only record of a veil, so a second call finds the
    // one made by the first.
    auto* voile = liste->findChild<TVoileListe*>(QString(), Qt::FindDirectChildrenOnly);
    return voile ? voile : new TVoileListe(liste);
}

TVoileListe::TVoileListe(QAbstractItemView* liste) : QWidget(liste), m_liste(liste)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The veil does the greying: text that is grey already could no longer be read under it.
    QPalette couleurs = liste->palette();
    couleurs.setColor(QPalette::Disabled, QPalette::Text, TNuancier::Encre);
    couleurs.setColor(QPalette::Disabled, QPalette::HighlightedText, TNuancier::Encre);
    liste->setPalette(couleurs);
    liste->installEventFilter(this);
    // A list says it is destroyed before it frees its model, which then tells of a reset.
    connect(liste, &QObject::destroyed, this, [this] { m_liste = nullptr; });
    Actualiser();
}

void TVoileListe::VoilerSiVide()
{
    m_siVide = true;
    const QAbstractItemModel* modele = m_liste->model();
    connect(modele, &QAbstractItemModel::rowsInserted, this, &TVoileListe::Actualiser);
    connect(modele, &QAbstractItemModel::rowsRemoved, this, &TVoileListe::Actualiser);
    connect(modele, &QAbstractItemModel::modelReset, this, &TVoileListe::Actualiser);
    Actualiser();
}

bool TVoileListe::eventFilter(QObject*, QEvent* evenement)
{
    if (evenement->type() == QEvent::EnabledChange || evenement->type() == QEvent::Resize) Actualiser();
    // The veil only watches: returning false lets the event go on to the list.
    return false;
}

void TVoileListe::paintEvent(QPaintEvent*)
{
    QColor couleur = Nuancier().Inactif;
    couleur.setAlpha(150);
    QPainter(this).fillRect(rect(), couleur);
}

void TVoileListe::Actualiser()
{
    if (!m_liste) return;
    setGeometry(m_liste->contentsRect());
    // The model is reached only when m_siVide is set, so an ordinary list may have a veil before
    // it has a model.
    setVisible(!m_liste->isEnabled() || (m_siVide && m_liste->model()->rowCount() == 0));
    raise();
}
