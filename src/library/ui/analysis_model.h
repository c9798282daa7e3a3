#pragma once

#include "library/cd/analysis.h"

#include <QAbstractTableModel>

/// The findings of an analysis, as the rows of its window.
class TModeleAnalyse : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum { Numero, Artiste, Titre, Duree, Isrc, Reference, Auteur, Compositeur, NombreColonnes };

    explicit TModeleAnalyse(QObject* parent);

    void Vider();
    /// Sort only once the last finding has come: a finding names its row.
    void Noter(const TTrouvaille& trouvaille);
    const std::vector<TPisteAnalysee>& Pistes() const { return m_pistes; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int colonne, Qt::Orientation sens, int role) const override;
    QVariant data(const QModelIndex& cellule, int role) const override;
    void sort(int colonne, Qt::SortOrder ordre) override;

private:
    bool RepeteLaPrecedente(const QModelIndex& cellule) const;

    std::vector<TPisteAnalysee> m_pistes;
};
