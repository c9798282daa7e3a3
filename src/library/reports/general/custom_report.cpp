/*
 * Writes a CSV report of a period's plays, with one row per play, title or artist. The ordering
 * code, which arrives in the request's CodeRadio, decides both the grouping and the sort.
 * Regroupement turns it into the fields to print and a selection, which EcrireRapportPerso
 * completes with the common sums, the row count and the sort. The selections all return the same
 * seven columns in the order of TCle, with NULL where a grouping has no value, so that Valeurs can
 * read a column by its key.
 */
#include "library/reports/general/custom_report.h"

#include "core/database/database.h"
#include "core/language/texts.h"
#include "core/time/dates.h"
#include "library/reports/csv.h"
#include "library/reports/ordering.h"
#include "library/reports/output.h"
#include "library/titles/columns.h"

using namespace Qt::StringLiterals;

namespace {

/// The digits of the ordering code, which are also the columns of every selection below, then the airing order.
enum TCle { Date, Titre, Artiste, Duree, Auditeurs, Diffusions, Ordre, NbLignes };

// In the hour that the clock repeats, dates go back: plays go by date in the order they aired.
constexpr std::array<QStringView, 6> TermesClassement{
    u"ordre", u"titre COLLATE NOCASE", u"artiste COLLATE NOCASE", u"duree DESC", u"auditeurs DESC", u"diffusions DESC",
};

/// A play that is still on air has no duration, and counts in no sum.
const QString Lectures = uR"(
    WITH lectures AS (
        SELECT H.id, H.date, H.titre_id, duree_reelle(H.date, S.date) AS duree, H.auditeurs
        FROM diffusion_historique AS H LEFT JOIN diffusion_historique AS S ON S.id = H.id + 1
        WHERE H.date BETWEEN ? AND ? AND +H.titre_id > 0),
    cumuls AS (
        SELECT titre_id, SUM(duree) AS duree, SUM(MAX(auditeurs, 0)) AS auditeurs, COUNT(*) AS diffusions
        FROM lectures WHERE duree IS NOT NULL GROUP BY titre_id))"_s;

struct TRegroupement
{
    // The order of printing, which may differ from that of the selection's columns.
    std::vector<TCle> Colonnes;
    QString Selection;
};

TRegroupement Regroupement(const QString& code)
{
    // The finest grouping asked for wins. "01234" contains a 1 too, so 0 must be tested first.
    if (code.contains(u'0')) {
        return {{Date, Titre, Artiste, Duree, Auditeurs}, uR"(
            SELECT date, titre, artiste, L.duree, auditeurs, 1 AS diffusions, L.id AS ordre FROM lectures AS L
            LEFT JOIN diffusion_playlist_titres AS T ON T.id = titre_id
            LEFT JOIN diffusion_playlist_artistes AS A ON A.id = artiste_id)"_s};
    }
    // The inner join drops plays whose title the library lacks, while the list by play keeps them
    // with an empty title.
    if (code.contains(u'1')) {
        return {{Titre, Artiste, Diffusions, Duree, Auditeurs}, uR"(
            SELECT NULL AS date, titre, artiste, C.duree, auditeurs, diffusions, NULL AS ordre FROM cumuls AS C
            JOIN diffusion_playlist_titres AS T ON T.id = titre_id
            LEFT JOIN diffusion_playlist_artistes AS A ON A.id = artiste_id)"_s};
    }
    // Both joins are inner, so titles without a known artist are left out. The totals per title
    // are summed again for each artist.
    return {{Artiste, Diffusions, Duree, Auditeurs}, uR"(
        SELECT NULL AS date, NULL AS titre, artiste, SUM(C.duree) AS duree, SUM(auditeurs) AS auditeurs,
               SUM(diffusions) AS diffusions, NULL AS ordre FROM cumuls AS C
        JOIN diffusion_playlist_titres AS T ON T.id = titre_id
        JOIN diffusion_playlist_artistes AS A ON A.id = artiste_id GROUP BY A.id)"_s};
}

QStringList EnTete(const std::vector<TCle>& colonnes)
{
    QStringList champs;
    for (const TCle cle : colonnes) {
        champs << LibelleClassementRapportPerso(cle);
        // The date takes two headings here because Valeurs gives it two fields; the two must
        // change together.
        if (cle == Date) champs << Texte(Msg::HeureDeDiffusion);
    }
    return champs;
}

QStringList Valeurs(const std::vector<TCle>& colonnes, const TSqliteRequete& ligne)
{
    QStringList champs;
    for (const TCle cle : colonnes) {
        switch (cle) {
        case Date:
            champs << ligne.Column_Str(cle) << FormaterDate(ligne.Column_Date(cle), {.Heure = u"- hh:mm:ss"_s});
            break;
        case Titre:
        case Artiste: champs << SansFormule(ligne.Column_Str(cle)); break;
        case Duree:
            champs << FormaterDuree(std::chrono::seconds{ligne.Column_Int64(cle)}, FormeDuree::HorlogeAvecSecondes);
            break;
        default:
            // A negative audience is an unknown one. It can show only in the list by play, since
            // the sums count it as 0.
            champs << (ligne.Column_Int64(cle) < 0 ? Texte(Msg::NonCommunique)
                                                   : QString::number(ligne.Column_Int64(cle)));
        }
    }
    return champs;
}

} // namespace

QStringList ClassementsRapportPerso()
{
    // One code for each grouping: by play, by title, by artist. "5234" has neither 0 nor 1, hence
    // artists, ranked by number of plays first.
    return {u"01234"_s, u"51234"_s, u"5234"_s};
}

QString LibelleClassementRapportPerso(int chiffre)
{
    switch (chiffre) {
    case Date: return Texte(Msg::Date);
    case Titre: return Texte(Msg::Titre);
    case Artiste: return Texte(Msg::Artiste);
    case Duree: return TitreColonne(TTypeColumn::tcDuree);
    case Auditeurs: return Texte(Msg::Auditeurs);
    default: return TitreNombreDiffusions();
    }
}

void EcrireRapportPerso(TSqliteBase& base, const TDemandeRapportGlobal& demande, TSuiviRapport& suivi)
{
    const auto [colonnes, selection] = Regroupement(demande.CodeRadio);
    TSortieRapport sortie{demande.Fichier};
    // Written before the query runs, so a period without plays still gives the headings.
    sortie.Ecrire(LigneCsv(EnTete(colonnes)));

    // One arg call places the three texts together, so a percent sign inside one is not taken for
    // a placeholder. COUNT(*) OVER () repeats the number of rows on each row, so the first one
    // gives the total without a second query.
    const QString sql = u"%1 SELECT *, COUNT(*) OVER () FROM (%2) ORDER BY %3"_s.arg(
        Lectures, selection, ClauseClassement(demande.CodeRadio, TermesClassement));
    auto ligne = base.Prepare(sql, demande.Debut(), demande.Fin());
    for (bool premiere = true; ligne.Step(); premiere = false) {
        if (premiere) suivi.Compter(ligne.Column_Int64(NbLignes));
        // Leaving here skips Valider, which is reached only once all the rows are written.
        if (!suivi.Avancer()) return;
        sortie.Ecrire("\r\n" + LigneCsv(Valeurs(colonnes, ligne)));
    }
    sortie.Valider();
}
