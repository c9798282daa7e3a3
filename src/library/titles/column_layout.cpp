/*
 * Reads and writes the grid's column layout as text and derives the sort order from it. The order
 * of the vector is the order on screen, while SortOrder holds the sorting on its own, so Prioriser
 * can change one without the other.
 */
#include "library/titles/column_layout.h"

#include "core/text/text.h"

using namespace Qt::StringLiterals;
using enum TTypeColumn;

namespace {

constexpr int Derniere = static_cast<int>(tcArtiste_ID);

int LargeurParDefaut(TTypeColumn colonne)
{
    return colonne == tcTraite ? 70 : 150;
}

} // namespace

TValeurs LireColonnesPlaylist(QStringView texte)
{
    TValeurs valeurs;
    const auto placee = [&](TTypeColumn colonne) {
        return std::ranges::find(valeurs, colonne, &TValeur::Index) != valeurs.end();
    };

    for (;;) {
        const qsizetype etoile = texte.indexOf(u'*'), barre = texte.indexOf(u'/'), fin = texte.indexOf(u'\\');
        // Stops at the first group whose three separators are missing or out of order; the groups
        // already read are kept.
        if (etoile < 0 || barre < etoile || fin < barre) break;
        const int numero = std::clamp(LireEntier(texte.first(etoile), 0), 0, Derniere);
        const auto colonne = static_cast<TTypeColumn>(numero);
        // A repeated column ends the reading too, so each one appears once.
        if (placee(colonne)) break;
        const int largeur = LireEntier(texte.first(barre).sliced(etoile + 1), 0);
        // For "2*200/1\" the column is 2, the width 200 and the rank 1.
        const int priorite = LireEntier(texte.first(fin).sliced(barre + 1), numero + 1);
        valeurs.push_back({colonne, largeur < LargeurColonneMin ? LargeurParDefaut(colonne) : largeur,
                           std::clamp(priorite, -Derniere, Derniere)});
        texte = texte.sliced(fin + 1);
    }

    // Stored ids are dropped so that the loop below puts them back at the end.
    std::erase_if(valeurs, [](const TValeur& valeur) { return valeur.Index >= tcID; });
    for (int numero = 0; numero <= Derniere; ++numero) {
        const auto colonne = static_cast<TTypeColumn>(numero);
        // Past the limit of stored ranks, so a missing tcTraite sorts last.
        const int priorite = colonne == tcTraite ? Derniere + 1 : colonne >= tcID ? numero : numero + 1;
        if (!placee(colonne)) valeurs.push_back({colonne, LargeurParDefaut(colonne), priorite});
    }
    return valeurs;
}

QString EcrireColonnesPlaylist(const TValeurs& valeurs)
{
    QString texte;
    for (const TValeur& valeur : valeurs)
        texte += u"%1*%2/%3\\"_s.arg(static_cast<int>(valeur.Index)).arg(valeur.Largeur).arg(valeur.SortOrder);
    return texte;
}

std::vector<TCleTri> OrdrePlaylist(const TValeurs& valeurs)
{
    TValeurs parPriorite = valeurs;
    // Stable, so equal ranks keep their order from left to right.
    std::ranges::stable_sort(parPriorite, {}, [](const TValeur& valeur) { return std::abs(valeur.SortOrder); });

    std::vector<TCleTri> cles;
    for (const TValeur& valeur : parPriorite)
        cles.push_back({valeur.Index, valeur.SortOrder < 0 ? Qt::DescendingOrder : Qt::AscendingOrder});
    return cles;
}

// `premiere` must name a column present in `valeurs`, as the search below is not checked. Ranks
// are dealt again from 1: with keys A, B, C, putting C first in descending order gives C -1, A 2
// and B 3.
void Prioriser(TValeurs& valeurs, TCleTri premiere)
{
    std::vector<TCleTri> cles = OrdrePlaylist(valeurs);
    std::erase_if(cles, [&](const TCleTri& cle) { return cle.Colonne == premiere.Colonne; });
    cles.insert(cles.begin(), premiere);

    for (int rang = 1; const TCleTri& cle : cles) {
        std::ranges::find(valeurs, cle.Colonne, &TValeur::Index)->SortOrder =
            cle.Sens == Qt::AscendingOrder ? rang : -rang;
        ++rang;
    }
}
