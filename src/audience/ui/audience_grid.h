#pragma once

#include "audience/statistics/grid_rows.h"
#include "components/forms/caption.h"

#include <QTableView>

class TReglageBooleen;
class TReglageEntier;

/// One of the two grids of servers. Its columns 1 to 3 stand under the heading "Audience"; a click on a name opens
/// the server's address.
class TGrilleAudience : public QWidget
{
public:
    /// `colonneEnValeur` is the figure that matters most. The grid is sorted as the two settings say, and keeps them.
    TGrilleAudience(QAnyStringView nom, const QList<TLibelle>& colonnes, int colonneEnValeur, TReglageEntier& tri,
                    TReglageBooleen& croissant);

    void Afficher(TLignesAudience lignes);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    class TModele;

    void ProposerColonnes(const QPoint& position);
    QString AdresseDe(const QModelIndex& cellule) const;

    TModele* m_modele;
    QTableView* m_grille;
};
