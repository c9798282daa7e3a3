#pragma once

#include "advertising/plan/tree.h"

#include <QAbstractItemModel>

/// Shows a tree of breaks. The second column, when there is one, holds the listeners.
class TModeleEcrans : public QAbstractItemModel
{
public:
    TModeleEcrans(int colonnes, QObject* parent);

    void Definir(TArbrePublicites arbre);
    /// The root for an invalid index.
    const TPublicitePlanningItem& Noeud(const QModelIndex& index = {}) const;
    QModelIndex IndexDe(const TPublicitePlanningItem& noeud) const;

    QModelIndex index(int ligne, int colonne, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool EstHistorique() const { return m_colonnes > 1; }

    const int m_colonnes;
    TArbrePublicites m_arbre;
};
