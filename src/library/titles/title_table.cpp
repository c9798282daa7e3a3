/*
 * Keeps the library in memory as rows that stay put in Lignes and a sorted list of their indexes,
 * Ordre, which gives the table its rows. OuvrirPlaylist builds both without touching the model,
 * and Remplacer swaps them in. Trier, Placer and PropagerArtiste then keep Ordre sorted by Cles at
 * less cost than a full sort, which works only if it was sorted before the call.
 */
#include "library/titles/title_table.h"

#include "library/titles/title_order.h"
#include "library/titles/title_store.h"

#include <algorithm>
#include <numeric>
#include <span>

using enum TTypeColumn;

namespace {

bool EstNumerique(TTypeColumn colonne)
{
    return !std::holds_alternative<QString TLigneTitre::*>(MembreColonne(colonne));
}

} // namespace

TContenuPlaylist OuvrirPlaylist(TSqliteBase& base, std::vector<TCleTri> cles)
{
    // The rows arrive in the order of their ids, and sorting leaves ties alone, so titles equal on
    // all keys start out in that order.
    TContenuPlaylist contenu{.Lignes = TMagasinTitres(base).LireTout(), .Cles = std::move(cles)};
    contenu.Ordre.resize(contenu.Lignes.size());
    std::iota(contenu.Ordre.begin(), contenu.Ordre.end(), 0);
    ClasserTitres(contenu.Ordre, contenu.Lignes, contenu.Cles);
    return contenu;
}

TTablePlaylist::TTablePlaylist()
{
    SuivreLangue(this, [this] {
        m_format = {};
        emit headerDataChanged(Qt::Horizontal, 0, NombreColonnesVisibles - 1);
        // An empty table has no valid index to announce, hence the test.
        if (const int lignes = static_cast<int>(m_contenu.Ordre.size()))
            emit dataChanged(index(0, static_cast<int>(tcGenre)), index(lignes - 1, static_cast<int>(tcSupport)));
    });
}

int TTablePlaylist::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_contenu.Ordre.size());
}

int TTablePlaylist::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NombreColonnesVisibles;
}

QVariant TTablePlaylist::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const auto colonne = static_cast<TTypeColumn>(index.column());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return Cellule(index.row(), colonne);
    // The columns that EstCaseACocher accepts are held in int members, so std::get cannot throw
    // here.
    if (role == Qt::CheckStateRole && EstCaseACocher(colonne))
        return std::get<int>(ValeurColonne(Ligne(index.row()), colonne)) != 0 ? Qt::Checked : Qt::Unchecked;
    return {};
}

QVariant TTablePlaylist::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return TitreColonne(static_cast<TTypeColumn>(section));
}

Qt::ItemFlags TTablePlaylist::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, index.isValid());
}

QString TTablePlaylist::Cellule(int ligne, TTypeColumn colonne) const
{
    return m_format.FormaterValeurColonne(Ligne(ligne), colonne);
}

std::optional<int> TTablePlaylist::LigneDe(int id, TTypeColumn colonne) const
{
    // Throws std::bad_variant_access for a column not held in an int, such as tcTitre.
    const auto membre = std::get<int TLigneTitre::*>(MembreColonne(colonne));
    for (int ligne = 0, lignes = rowCount(); ligne < lignes; ++ligne)
        if (Ligne(ligne).*membre == id) return ligne;
    return std::nullopt;
}

QModelIndex TTablePlaylist::Rechercher(const QString& texte, int depart, const std::vector<TTypeColumn>& colonnes) const
{
    if (texte.isEmpty()) return {};

    // Formatting numbers is most of the work, and is useless when looking for a word.
    std::vector<TTypeColumn> utiles = colonnes;
    // A single letter is enough to drop the numeric columns: "12a" searches texts alone, while
    // "3:45" also searches durations.
    if (std::ranges::any_of(texte, [](QChar signe) { return signe.isLetter(); })) std::erase_if(utiles, EstNumerique);

    for (int pas = 1, lignes = rowCount(); pas <= lignes; ++pas) {
        // With 5 rows and `depart` 3, the rows tried are 4, 0, 1, 2, 3. A `depart` of -1 starts at
        // row 0. An empty table never enters the loop, so there is no division by zero.
        const int ligne = (depart + pas) % lignes;
        for (const TTypeColumn colonne : utiles)
            if (Cellule(ligne, colonne).contains(texte, Qt::CaseInsensitive))
                return index(ligne, static_cast<int>(colonne));
    }
    return {};
}

QModelIndex TTablePlaylist::RechercherInitiale(const QString& initiale, int depart, TTypeColumn colonne) const
{
    // A box is found by its number, which it does not show; other numbers are not searched by their first digit.
    const bool caseACocher = EstCaseACocher(colonne);
    if (initiale.isEmpty() || (EstNumerique(colonne) && !caseACocher)) return {};
    for (int pas = 1, lignes = rowCount(); pas <= lignes; ++pas) {
        const int ligne = (depart + pas) % lignes;
        // Typing "1" in a box column thus goes to the next row whose value starts with 1, that is,
        // a ticked one.
        const QString texte = caseACocher ? QString::number(std::get<int>(ValeurColonne(Ligne(ligne), colonne)))
                                          : Cellule(ligne, colonne);
        if (texte.startsWith(initiale, Qt::CaseInsensitive)) return index(ligne, static_cast<int>(colonne));
    }
    return {};
}

TContenuPlaylist TTablePlaylist::Remplacer(TContenuPlaylist contenu)
{
    beginResetModel();
    // The former rows leave with the return value, so the caller decides when and where that
    // memory is freed.
    std::swap(m_contenu, contenu);
    endResetModel();
    return contenu;
}

void TTablePlaylist::Trier(std::vector<TCleTri> cles)
{
    beginResetModel();
    // `cles` must not be empty, as the first key is taken unchecked. When genre comes to the front
    // of artist and title, sorting by genre alone is enough: rows of one genre keep their order by
    // artist, then title.
    m_contenu.Cles = std::move(cles);
    // The rows are already in the order of the other keys.
    ClasserTitres(m_contenu.Ordre, m_contenu.Lignes, std::span(m_contenu.Cles).first(1));
    endResetModel();
}

int TTablePlaylist::Place(const TLigneTitre& titre, int debut, int fin) const
{
    // Binary search for the first row of [debut, fin) that does not come before the title; that
    // range must be sorted. The result counts from the top of the table, not from `debut`, and is
    // `fin` when all the rows come before.
    const auto premier = m_contenu.Ordre.begin();
    const auto place = std::partition_point(premier + debut, premier + fin, [&](int autre) {
        return PrecedeDansLaPlaylist(m_contenu.Lignes[autre], titre, m_contenu.Cles);
    });
    return static_cast<int>(place - premier);
}

void TTablePlaylist::Placer(const TLigneTitre& titre)
{
    std::vector<int>& ordre = m_contenu.Ordre;
    const std::optional<int> ancienne = LigneDe(titre.ID);
    if (!ancienne) {
        const int place = Place(titre, 0, rowCount());
        beginInsertRows({}, place, place);
        // The new row will sit at the end of Lignes, so its index is the size before push_back.
        // Rows already there do not move, and the other indexes in Ordre stay right.
        ordre.insert(ordre.begin() + place, static_cast<int>(m_contenu.Lignes.size()));
        m_contenu.Lignes.push_back(titre);
        return endInsertRows();
    }

    const int indice = ordre[*ancienne];
    m_contenu.Lignes[indice] = titre;
    emit dataChanged(index(*ancienne, 0), index(*ancienne, NombreColonnesVisibles - 1));

    // The changed row may now be out of order, so the search skips it: first above, then below if
    // all the rows above still come before it. With the title at row 2, a result of 3 means that
    // it stays.
    int place = Place(titre, 0, *ancienne);
    if (place == *ancienne) place = Place(titre, *ancienne + 1, rowCount());
    if (place == *ancienne + 1) return;
    // Qt counts the destination before the row is taken out. Moving row 2 to 5 therefore inserts
    // at 4 once the erase has shifted the rows below up by one.
    beginMoveRows({}, *ancienne, *ancienne, {}, place);
    ordre.erase(ordre.begin() + *ancienne);
    ordre.insert(ordre.begin() + (place > *ancienne ? place - 1 : place), indice);
    endMoveRows();
}

void TTablePlaylist::PropagerArtiste(const TLigneTitre& titre)
{
    beginResetModel();
    auto& [lignes, ordre, cles] = m_contenu;
    // Puts the artist's rows last without disturbing either group. The other rows have not changed
    // and are still sorted, so merging the two groups replaces a full sort.
    const auto siens = std::stable_partition(ordre.begin(), ordre.end(), [&, &lignes = lignes](int indice) {
        return lignes[indice].Artiste_ID != titre.Artiste_ID;
    });
    for (const int indice : std::span(siens, ordre.end())) {
        lignes[indice].Artiste = titre.Artiste;
        lignes[indice].Nom = titre.Nom;
        lignes[indice].Prenom = titre.Prenom;
    }
    // The artist's rows have all changed alike, so they are still in order among themselves.
    std::inplace_merge(ordre.begin(), siens, ordre.end(), [this](int a, int b) {
        return PrecedeDansLaPlaylist(m_contenu.Lignes[a], m_contenu.Lignes[b], m_contenu.Cles);
    });
    endResetModel();
}
