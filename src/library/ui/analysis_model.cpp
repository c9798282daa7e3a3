/*
 * Shows the tracks found by an analysis as a table, one row per track. Vider empties it, then
 * Noter replaces or appends rows as findings come in. TexteCellule supplies the text for display,
 * for sorting and for spotting a cell that repeats the one above, which is drawn in pale blue.
 * sort reorders the tracks themselves, so a row number is also an index into Pistes().
 */
#include "library/ui/analysis_model.h"

#include "components/look/colours.h"
#include "core/language/texts.h"
#include "core/time/dates.h"
#include "library/titles/columns.h"

#include <QCollator>
#include <QColor>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

/// Pure blue, six tenths of the way to white.
const QColor BleuPale = MelangerCouleurs(Qt::blue, Qt::white, 60);

QString TexteIsrc(const QString& code)
{
    if (code.isEmpty()) return u"?"_s;
    // Splits the code into its four parts: "FRABC2400017" becomes "FR-ABC-24-00017".
    return QStringList{code.left(2), code.mid(2, 3), code.mid(5, 2), code.mid(7)}.join(u'-');
}

QString TexteCellule(const TPisteAnalysee& piste, int colonne)
{
    switch (colonne) {
    case TModeleAnalyse::Numero: return QString::number(piste.Numero);
    case TModeleAnalyse::Artiste: return piste.Artiste;
    case TModeleAnalyse::Titre: return piste.Titre;
    case TModeleAnalyse::Duree:
        return FormaterDuree(std::chrono::seconds{piste.Duree}, FormeDuree::HorlogeAvecSecondes);
    case TModeleAnalyse::Isrc: return TexteIsrc(piste.ISRC);
    case TModeleAnalyse::Reference: return piste.Reference_Catalogue;
    case TModeleAnalyse::Auteur: return piste.Auteur;
    default: return piste.Compositeur;
    }
}

} // namespace

TModeleAnalyse::TModeleAnalyse(QObject* parent) : QAbstractTableModel(parent)
{
    SuivreLangue(this, [this] { emit headerDataChanged(Qt::Horizontal, 0, NombreColonnes - 1); });
}

void TModeleAnalyse::Vider()
{
    beginResetModel();
    m_pistes.clear();
    endResetModel();
}

void TModeleAnalyse::Noter(const TTrouvaille& trouvaille)
{
    // A row already there is replaced; any other number appends at the end. The signal runs down
    // to the last row because the colour of the row below depends on this one.
    if (trouvaille.Ligne < rowCount()) {
        m_pistes[trouvaille.Ligne] = trouvaille.Piste;
        emit dataChanged(index(trouvaille.Ligne, 0), index(rowCount() - 1, NombreColonnes - 1));
        return;
    }
    beginInsertRows({}, rowCount(), rowCount());
    m_pistes.push_back(trouvaille.Piste);
    endInsertRows();
}

int TModeleAnalyse::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_pistes.size());
}

int TModeleAnalyse::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NombreColonnes;
}

QVariant TModeleAnalyse::headerData(int colonne, Qt::Orientation sens, int role) const
{
    using enum TTypeColumn;
    // Must follow the order of the model's column enumeration, since `colonne` indexes it
    // directly.
    constexpr TTypeColumn types[NombreColonnes] = {tcPiste, tcArtiste_Artiste,       tcTitre,  tcDuree,
                                                   tcISRC,  tcReference_Commerciale, tcAuteur, tcCompositeur};
    if (sens != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const TTypeColumnObject& origine = ColonnePlaylist(types[colonne]);
    return colonne == Artiste ? origine.Header() : origine.Titre();
}

QVariant TModeleAnalyse::data(const QModelIndex& cellule, int role) const
{
    switch (role) {
    case Qt::DisplayRole: return TexteCellule(m_pistes.at(cellule.row()), cellule.column());
    case Qt::TextAlignmentRole: return Qt::AlignCenter;
    case Qt::ForegroundRole: return RepeteLaPrecedente(cellule) ? BleuPale : QVariant();
    default: return {};
    }
}

bool TModeleAnalyse::RepeteLaPrecedente(const QModelIndex& cellule) const
{
    const int colonne = cellule.column();
    // The first row has nothing above it. Durations and ISRCs are left out, so two tracks that
    // both show "?" are not marked as a repeat.
    return cellule.row() > 0 && colonne != Duree && colonne != Isrc &&
           TexteCellule(m_pistes[cellule.row()], colonne) == TexteCellule(m_pistes[cellule.row() - 1], colonne);
}

void TModeleAnalyse::sort(int colonne, Qt::SortOrder ordre)
{
    // A view with no sort column asks for column -1; the rows then keep their present order.
    if (colonne < 0) return;
    const QCollator alphabet(QLocale::French);
    const auto precede = [&](int a, int b) {
        // Descending order swaps the operands rather than negating the result. Negation would make
        // equal rows each come before the other, which a sort does not allow; this way ties keep
        // their order in both directions.
        if (ordre == Qt::DescendingOrder) std::swap(a, b);
        // Numbers are compared as numbers: as text, "10" would come before "2".
        if (colonne == Numero) return m_pistes[a].Numero < m_pistes[b].Numero;
        if (colonne == Duree) return m_pistes[a].Duree < m_pistes[b].Duree;
        return alphabet(TexteCellule(m_pistes[a], colonne), TexteCellule(m_pistes[b], colonne));
    };
    // Holds the old row for each new one. The tracks are moved only after the sort, since the
    // comparison reads them.
    QList<int> lignes(rowCount());
    std::iota(lignes.begin(), lignes.end(), 0);
    std::ranges::stable_sort(lignes, precede);

    emit layoutAboutToBeChanged({}, VerticalSortHint);
    std::vector<TPisteAnalysee> triees;
    for (const int ligne : lignes)
        triees.push_back(std::move(m_pistes[ligne]));
    m_pistes = std::move(triees);
    // Selection and current cell follow their track. If `lignes` is {2, 0, 1}, an index on old row
    // 2 goes to row 0. The list is a copy, so changing indexes while going through it is fine.
    for (const QModelIndex& suivi : persistentIndexList())
        changePersistentIndex(suivi, index(static_cast<int>(lignes.indexOf(suivi.row())), suivi.column()));
    emit layoutChanged({}, VerticalSortHint);
}
