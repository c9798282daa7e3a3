#pragma once

#include "library/titles/column_formats.h"
#include "library/titles/column_layout.h"

#include <QAbstractTableModel>

class TSqliteBase;

struct TContenuPlaylist
{
    std::vector<TLigneTitre> Lignes;
    /// For each row of the table, its index in `Lignes`.
    std::vector<int> Ordre;
    std::vector<TCleTri> Cles;
};

/// Reads and sorts the whole library; meant for a worker.
TContenuPlaylist OuvrirPlaylist(TSqliteBase& base, std::vector<TCleTri> cles);

/// The library in memory, always sorted. A column's number is its TTypeColumn. It writes nothing to the database.
class TTablePlaylist : public QAbstractTableModel
{
    Q_OBJECT

public:
    TTablePlaylist();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const TLigneTitre& Ligne(int ligne) const { return m_contenu.Lignes[m_contenu.Ordre[ligne]]; }
    QString Cellule(int ligne, TTypeColumn colonne) const;
    const TFormatColonnes& Format() const { return m_format; }

    /// The first row of a title (tcID) or of an artist (tcArtiste_ID).
    std::optional<int> LigneDe(int id, TTypeColumn colonne = TTypeColumn::tcID) const;

    // Both searches start below the row `depart`, wrap round, and end with it.

    /// The first cell that holds the text in any case, trying the columns in the order given.
    QModelIndex Rechercher(const QString& texte, int depart, const std::vector<TTypeColumn>& colonnes) const;
    QModelIndex RechercherInitiale(const QString& initiale, int depart, TTypeColumn colonne) const;

    /// Returns the rows that were there.
    TContenuPlaylist Remplacer(TContenuPlaylist contenu);
    /// `cles` are the keys in force, with one of them brought to the front.
    void Trier(std::vector<TCleTri> cles);
    /// Adds the title, or replaces the one of the same id, at its place in the order.
    void Placer(const TLigneTitre& titre);
    /// Gives the names of this title's artist to all the artist's rows.
    void PropagerArtiste(const TLigneTitre& titre);

private:
    int Place(const TLigneTitre& titre, int debut, int fin) const;

    TContenuPlaylist m_contenu;
    TFormatColonnes m_format;
};
