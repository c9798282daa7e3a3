/*
 * Changes and queries the table whose rows are the spots of the breaks, or at rank 0 a break's
 * header row with its warnings. Spots are ranked from 1, and Renumeroter closes the gaps that a
 * deletion leaves. An `auditeurs` of -2 marks a spot that has not aired; a single higher value
 * makes the whole break count as aired. Changes made of several statements run in a TLot, which
 * must reach Valider to last.
 */
#include "advertising/plan/spot_store.h"

#include "advertising/plan/day_plan.h"
#include "core/database/database.h"

using namespace Qt::StringLiterals;

// "+id_campagne" keeps the engine on the index of the dates: a campaign has far more rows than a break.

namespace {

std::set<TDateTime> EcransDe(const QList<TCleSpot>& spots)
{
    std::set<TDateTime> ecrans;
    for (const TCleSpot& spot : spots)
        ecrans.insert(spot.Ecran);
    return ecrans;
}

void Renumeroter(TSqliteBase& base, TDateTime ecran)
{
    // The ids are collected first, because the updates change the very column that orders the
    // query.
    QList<qint64> spots;
    for (auto ligne = base.Prepare(u"SELECT id FROM pub_diffusions WHERE date = ? AND rang > 0 ORDER BY rang"_s, ecran);
         ligne.Step();)
        spots << ligne.Column_Int64(0);

    // With no spot left, the header row has to go too.
    if (spots.isEmpty()) return SupprimerDiffusions(base, ecran, ecran);
    // Ranks 1, 3, 4 become 1, 2, 3; the first row already fits, so it keeps its `transmis`.
    auto placer = base.Prepare(u"UPDATE pub_diffusions SET rang = ?1, transmis = 0 WHERE id = ?2 AND rang <> ?1"_s);
    for (int rang = 1; rang <= spots.size(); ++rang)
        placer.Executer(rang, spots[rang - 1]);
}

void ReviserAvertissement(TSqliteBase& base, TDateTime ecran, const QList<int>& autopromos, TDateTime maintenant)
{
    // Rows without a campaign have a null id_annonceur, which SUM leaves out; the last column
    // takes the warnings from the header row alone.
    auto bilan = base.Prepare(u"SELECT SUM(id_annonceur > 0), SUM(id_annonceur = 0), MAX(erreur * (rang = 0)) "
                              "FROM pub_diffusions LEFT JOIN pub_campagnes AS C ON C.id = id_campagne WHERE date = ?"_s,
                              ecran);
    bilan.Step();
    // With the table {0, 0, 1, 1, 2}, three advertisements call for one self-promotion. A count
    // beyond the table takes its last value, so the table must not be empty.
    const bool manque = bilan.Column_Int(1) < autopromos.value(bilan.Column_Int(0), autopromos.last());
    const int erreur = (bilan.Column_Int(2) & ~apAutopromosManquantes) | (manque ? int{apAutopromosManquantes} : 0);

    base.Execute(u"DELETE FROM pub_diffusions WHERE date = ? AND rang = 0"_s, ecran);
    if (erreur == 0) return;
    base.Execute(u"INSERT INTO pub_diffusions (date_entree, date, erreur) VALUES (?, ?, ?)"_s, maintenant, ecran,
                 erreur);
}

} // namespace

void DeplacerSpot(TSqliteBase& base, TCleSpot spot, int pas)
{
    const QString programmes = u" WHERE date = ? AND auditeurs = -2 AND rang > 0 AND "_s;

    TLot lot{base};
    const auto rang = base.Entier(u"SELECT rang FROM pub_diffusions"_s + programmes + u"+id_campagne = ?"_s, spot.Ecran,
                                  spot.IDCampagne);
    if (!rang) return;
    const qint64 voisin = *rang + pas;
    // Subtracting from the sum swaps both ranks in one statement: for 3 and 4, 7 - 3 = 4 and 7 - 4
    // = 3.
    const int echanges = base.Execute(u"UPDATE pub_diffusions SET rang = ? - rang"_s + programmes + u"rang IN (?, ?)"_s,
                                      *rang + voisin, spot.Ecran, *rang, voisin);
    // Without a planned neighbour, or with a `pas` of 0, fewer than two rows change and the lot is
    // left to lapse.
    if (echanges == 2) lot.Valider();
}

void SupprimerSpots(TSqliteBase& base, const QList<TCleSpot>& spots)
{
    TLot lot{base};
    auto supprimer = base.Prepare(u"DELETE FROM pub_diffusions WHERE date = ? AND +id_campagne = ?"_s);
    for (const TCleSpot& spot : spots)
        supprimer.Executer(spot.Ecran, spot.IDCampagne);
    for (const TDateTime ecran : EcransDe(spots))
        Renumeroter(base, ecran);
    lot.Valider();
}

void SupprimerSpotsProgrammes(TSqliteBase& base, QList<TCleSpot> spots, const QList<int>& autopromos,
                              TDateTime maintenant)
{
    TLot lot{base};
    // Aired breaks drop out first, so that neither the deletion nor the new warnings touch them.
    // The warnings are worked out after the deletion, as they count the spots that remain.
    spots.removeIf([&](const TCleSpot& spot) { return EstEcranDiffuse(base, spot.Ecran); });
    SupprimerSpots(base, spots);
    for (const TDateTime ecran : EcransDe(spots))
        ReviserAvertissement(base, ecran, autopromos, maintenant);
    lot.Valider();
}

void SupprimerDiffusions(TSqliteBase& base, TDateTime debut, TDateTime fin)
{
    base.Execute(u"DELETE FROM pub_diffusions WHERE date BETWEEN ? AND ?"_s, debut, fin);
}

void RognerPlan(TSqliteBase& base, TDateTime horizon)
{
    base.Execute(u"DELETE FROM pub_diffusions WHERE auditeurs = -2 AND date > ?"_s, horizon);
}

void ViderHistoriquePublicites(TSqliteBase& base, TDateTime maintenant)
{
    auto tranche = base.Prepare(u"DELETE FROM pub_diffusions WHERE id IN (SELECT id FROM pub_diffusions "
                                "WHERE date < ? OR auditeurs <> -2 ORDER BY date LIMIT 2000)"_s);
    // No lot surrounds the loop, so that the slices already deleted do not come back when a later
    // one throws.
    while (tranche.Executer(maintenant) > 0) {
    }
}

std::set<TDateTime> EcransDiffuses(TSqliteBase& base, TDateTime debut, TDateTime fin)
{
    std::set<TDateTime> ecrans;
    auto ligne =
        base.Prepare(u"SELECT date FROM pub_diffusions WHERE date BETWEEN ? AND ? AND auditeurs > -2"_s, debut, fin);
    while (ligne.Step())
        ecrans.insert(ligne.Column_Date(0));
    return ecrans;
}

bool EstEcranDiffuse(TSqliteBase& base, TDateTime ecran)
{
    return !EcransDiffuses(base, ecran, ecran).empty();
}

std::optional<TDateTime> DernierEcran(TSqliteBase& base)
{
    // MAX is null on an empty table. History counts as well, so the date may be past.
    const auto date = base.Entier(u"SELECT MAX(date) FROM pub_diffusions"_s);
    return date ? std::optional{UnixVersDate(*date)} : std::nullopt;
}

bool HistoriquePublicitesExiste(TSqliteBase& base, TDateTime maintenant)
{
    return base.Entier(u"SELECT 1 FROM pub_diffusions WHERE date < ? LIMIT 1"_s, maintenant).has_value();
}
