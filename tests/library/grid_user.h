#pragma once

#include "support/ui/pages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QTest>

/// The middle of a cell, once it has been brought into view.
inline QPoint Viser(QTableView& grille, int ligne, int colonne)
{
    const QModelIndex cellule = grille.model()->index(ligne, colonne);
    grille.scrollTo(cellule);
    return grille.visualRect(cellule).center();
}

inline void CliquerCellule(QTableView& grille, int ligne, int colonne, Qt::KeyboardModifiers touches = {})
{
    QTest::mouseClick(grille.viewport(), Qt::LeftButton, touches, Viser(grille, ligne, colonne));
}

/// Right-clicks a cell; null when no menu opens.
inline QMenu* MenuDe(QTableView& grille, int ligne, int colonne)
{
    const QPoint point = Viser(grille, ligne, colonne);
    QTest::mouseClick(grille.viewport(), Qt::RightButton, {}, point);
    QContextMenuEvent demande(QContextMenuEvent::Mouse, point, grille.viewport()->mapToGlobal(point));
    QApplication::sendEvent(grille.viewport(), &demande);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

inline QStringList ColonneDe(const QTableView& grille, int colonne)
{
    QStringList textes;
    for (int ligne = 0; ligne < grille.model()->rowCount(); ++ligne)
        textes << grille.model()->index(ligne, colonne).data().toString();
    return textes;
}

/// Answers Yes to the next question, but only after `entreTemps` has run with the question open.
class TUtilisateurLent : public QObject
{
public:
    explicit TUtilisateurLent(std::function<void()> entreTemps) : m_entreTemps(std::move(entreTemps))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        auto* boite = qobject_cast<QMessageBox*>(objet);
        if (!boite || evenement->type() != QEvent::Show) return false;
        QTimer::singleShot(0, boite, [this, boite] {
            m_entreTemps();
            boite->button(QMessageBox::Yes)->click();
        });
        // Keeps it from any TUtilisateur.
        return true;
    }

private:
    std::function<void()> m_entreTemps;
};
