/*
 * Presents a vector of plays as a flat, read-only table with artist, title and airing time
 * columns. Cell and header texts are built each time a view asks for them, so a change of language
 * needs only change signals for the headers and the time column. The plays are replaced as a
 * whole, under a model reset.
 */
#include "library/history/history_table.h"

#include "core/language/texts.h"
#include "core/time/dates.h"

using namespace Qt::StringLiterals;

TTableHistorique::TTableHistorique()
{
    SuivreLangue(this, [this] {
        emit headerDataChanged(Qt::Horizontal, 0, NombreColonnes - 1);
        if (const int lignes = static_cast<int>(m_passages.size()))
            emit dataChanged(index(0, ColonneHeure), index(lignes - 1, ColonneHeure));
    });
}

QString TTableHistorique::TitreDe(int colonne)
{
    return Texte(colonne == ColonneArtiste ? Msg::Artiste
                 : colonne == ColonneTitre ? Msg::Titre
                                           : Msg::HeureDeDiffusion);
}

int TTableHistorique::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_passages.size());
}

int TTableHistorique::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NombreColonnes;
}

QVariant TTableHistorique::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole) return Qt::AlignCenter;
    if (role != Qt::DisplayRole || !index.isValid()) return {};

    const TPassage& passage = Passage(index.row());
    if (index.column() == ColonneArtiste) return passage.Titre.Artiste;
    if (index.column() == ColonneTitre) return passage.Titre.Titre;
    return FormaterDate(passage.Date,
                        {.Heure = u"hh:mm:ss"_s, .Court = true, .AvecJour = true, .AnneeSiDifferente = true});
}

QVariant TTableHistorique::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? TitreDe(section) : QVariant();
}

QModelIndex TTableHistorique::Rechercher(const QString& texte, const QModelIndex& depart) const
{
    if (texte.isEmpty() || !depart.isValid()) return {};

    // Only artist and title are searched, numbered row by row as cells. With 3 rows there are 6:
    // from the title of row 2, cell 5, the first step gives (5 + 1) % 6 = 0, the artist of row 0.
    constexpr int ParLigne = ColonneHeure;
    const int cellules = rowCount() * ParLigne;
    const int origine = depart.row() * ParLigne + std::min<int>(depart.column(), ColonneTitre);
    // Stopping one short of a full turn leaves out the starting cell.
    for (int pas = 1; pas < cellules; ++pas) {
        const int cellule = (origine + pas) % cellules;
        const QModelIndex essai = index(cellule / ParLigne, cellule % ParLigne);
        if (essai.data().toString().contains(texte, Qt::CaseInsensitive)) return essai;
    }
    return {};
}

void TTableHistorique::Remplacer(std::vector<TPassage> passages)
{
    beginResetModel();
    m_passages = std::move(passages);
    endResetModel();
}
