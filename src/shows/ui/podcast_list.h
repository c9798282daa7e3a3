#pragma once

#include "shows/podcasts/podcast_service.h"

#include <QAbstractTableModel>

class QTableView;

/// The transfer list as a file name and a state, coloured by that state.
class TModelePodcasts : public QAbstractTableModel
{
    Q_OBJECT

public:
    TModelePodcasts(const TServicePodcasts& service, QObject* parent);

    /// Reads the service's list again.
    void Actualiser();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& cellule, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TServicePodcasts& m_service;
    std::vector<TPodcast> m_lignes;
};

/// Its selected row keeps the colour of its state, in a stronger shade.
QTableView* CreerGrillePodcasts(TModelePodcasts* modele);
