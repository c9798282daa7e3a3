#pragma once

#include "library/history/play_list.h"

#include <QAbstractTableModel>

/// The plays on show, newest first.
class TTableHistorique : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Colonne { ColonneArtiste, ColonneTitre, ColonneHeure, NombreColonnes };

    TTableHistorique();

    static QString TitreDe(int colonne);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const TPassage& Passage(int ligne) const { return m_passages[ligne]; }
    /// The next artist or title that holds the text in any case, wrapping round; `depart` itself is not tried.
    QModelIndex Rechercher(const QString& texte, const QModelIndex& depart) const;

    void Remplacer(std::vector<TPassage> passages);

private:
    std::vector<TPassage> m_passages;
};
