/*
 * Sorts the rows of the title table by several keys, and tells whether one row comes before
 * another. Each cell is boiled down to a 64-bit number that follows the order of the value, plus
 * whatever part of a text did not fit. `ClasserTitres` sorts by the first key, then calls itself
 * with the remaining keys on each run of equal cells. `PrecedeDansLaPlaylist` relies on the same
 * comparison, so the two agree on the order.
 */
#include "library/titles/title_order.h"

#include <bit>
#include <compare>

namespace {

constexpr size_t FinDuLatin = 0x250;

const std::array<char16_t, FinDuLatin> LettresDeBase = [] {
    std::array<char16_t, FinDuLatin> lettres{};
    for (char16_t code = 0; code < FinDuLatin; ++code) {
        QChar lettre(code);
        // One step may not be enough: U+01D5 gives U+00DC, which gives U. With the case folded as
        // well, `É` and `e` become the same letter.
        while (lettre.decompositionTag() == QChar::Canonical)
            lettre = lettre.decomposition().front();
        lettres[code] = lettre.toCaseFolded().unicode();
    }
    return lettres;
}();

char16_t Plier(QChar lettre)
{
    return lettre.unicode() < FinDuLatin ? LettresDeBase[lettre.unicode()] : lettre.toCaseFolded().unicode();
}

/// A cell in a form that compares fast: most comparisons end on the number, without reaching the text.
struct TCellule
{
    quint64 Nombre = 0;
    /// What the number leaves out of a text.
    QStringView Reste;
    int Ligne = 0;
};

/// The first eight letters, one to a byte.
TCellule Resumer(const QString& texte)
{
    constexpr char16_t HorsOctet = 0xFF;
    TCellule cellule{.Reste = texte};
    // `Été` fills the top three bytes with e, t, e; the zeros left below place a short text before
    // a longer one that begins with it.
    for (int decalage = 56; decalage >= 0 && !cellule.Reste.isEmpty(); decalage -= 8) {
        const char16_t lettre = std::min(Plier(cellule.Reste.front()), HorsOctet);
        cellule.Nombre |= quint64{lettre} << decalage;
        // A capped letter stays in `Reste` for the full comparison. Nothing is packed after it, or
        // later letters would decide before it does.
        if (lettre == HorsOctet) break;
        cellule.Reste = cellule.Reste.sliced(1);
    }
    return cellule;
}

/// The bits of a real are in the order of its value, once those of a negative one are flipped.
TCellule Resumer(double nombre)
{
    constexpr quint64 Signe = quint64{1} << 63;
    const auto bits = std::bit_cast<quint64>(nombre);
    // Positive numbers get the top bit and so stand above the negative ones, whose flipped bits
    // put -2 below -1.
    return {.Nombre = bits & Signe ? ~bits : bits | Signe};
}

TCellule Resumer(const TLigneTitre& ligne, TMembreColonne membre)
{
    return std::visit([&](auto champ) { return Resumer(ligne.*champ); }, membre);
}

std::strong_ordering Comparer(const TCellule& a, const TCellule& b)
{
    if (a.Nombre != b.Nombre) return a.Nombre <=> b.Nombre;
    // Numbers have no rest, so both pointers are null here; two views that start in the same place
    // can differ only in length.
    if (a.Reste.data() == b.Reste.data()) return a.Reste.size() <=> b.Reste.size();
    return std::lexicographical_compare_three_way(a.Reste.begin(), a.Reste.end(), b.Reste.begin(), b.Reste.end(),
                                                  [](QChar x, QChar y) { return Plier(x) <=> Plier(y); });
}

bool Precede(std::strong_ordering ordre, Qt::SortOrder sens)
{
    // Equal cells precede each other in neither direction, as a sort requires of its comparison.
    return sens == Qt::AscendingOrder ? std::is_lt(ordre) : std::is_gt(ordre);
}

} // namespace

bool PrecedeDansLaPlaylist(const TLigneTitre& a, const TLigneTitre& b, std::span<const TCleTri> cles)
{
    for (const TCleTri& cle : cles) {
        const TMembreColonne membre = MembreColonne(cle.Colonne);
        if (const auto ordre = Comparer(Resumer(a, membre), Resumer(b, membre)); std::is_neq(ordre))
            return Precede(ordre, cle.Sens);
    }
    return false;
}

void ClasserTitres(std::span<int> ordre, std::span<const TLigneTitre> lignes, std::span<const TCleTri> cles)
{
    if (ordre.size() < 2 || cles.empty()) return;

    const TMembreColonne membre = MembreColonne(cles.front().Colonne);
    // Their `Reste` views point into the texts of `lignes`, which must not change meanwhile.
    std::vector<TCellule> cellules;
    cellules.reserve(ordre.size());
    for (const int ligne : ordre)
        cellules.emplace_back(Resumer(lignes[ligne], membre)).Ligne = ligne;
    // Being stable, it leaves rows that are equal on all the keys in the order they came in.
    std::ranges::stable_sort(cellules, [sens = cles.front().Sens](const TCellule& a, const TCellule& b) {
        return Precede(Comparer(a, b), sens);
    });
    // Written back before the recursion, which sorts slices of `ordre`.
    std::ranges::transform(cellules, ordre.begin(), &TCellule::Ligne);

    // The next keys only matter within each run of equal cells.
    for (size_t debut = 0, fin = 1; cles.size() > 1 && debut < cellules.size(); debut = fin++) {
        // For the cells a, a, b the runs are 0 to 2 and 2 to 3, end excluded; a run of one returns
        // at once.
        while (fin < cellules.size() && std::is_eq(Comparer(cellules[debut], cellules[fin])))
            ++fin;
        ClasserTitres(ordre.subspan(debut, fin - debut), lignes, cles.subspan(1));
    }
}
