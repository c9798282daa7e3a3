/*
 * Writes the PDF report of one artist. It cleans the history, takes a snapshot on a separate read
 * connection, then runs up to three queries, each made of the common prefix Lectures and its own
 * ending, for the dates, the table of totals and the chronological list. The report is saved last,
 * so a stop or an error before that skips the save.
 */
#include "library/reports/artist/artist_report.h"

#include "core/database/database.h"
#include "core/language/texts.h"
#include "core/threads/worker.h"
#include "core/time/dates.h"
#include "library/exchange/history_splice.h"
#include "library/history/history_maintenance.h"

using namespace Qt::StringLiterals;

namespace {

/// The artist's plays in the period. The one on air has no duration yet.
const QString Lectures = uR"(
    WITH titres AS (SELECT id, titre FROM diffusion_playlist_titres WHERE artiste_id = ?),
    lectures AS (
        SELECT H.id, H.date, H.titre_id, titre, H.auditeurs, duree_reelle(H.date, S.date) AS duree
        FROM titres CROSS JOIN diffusion_historique AS H ON H.titre_id = titres.id
        LEFT JOIN diffusion_historique AS S ON S.id = H.id + 1
        WHERE +H.date BETWEEN ? AND ? AND +H.id BETWEEN ? AND ?) )"_s;

/// The first and the last play as they aired: in the hour that the clock repeats, dates go back.
const QString Dates = uR"(
    SELECT (SELECT date FROM lectures ORDER BY id LIMIT 1), (SELECT date FROM lectures ORDER BY id DESC LIMIT 1))"_s;

// The LEFT JOIN keeps titles without a finished play in the period: their sums are NULL, which
// reads as 0 and sorts first. MAX(auditeurs, 0) counts an unknown audience, stored as -1, for
// nothing: 12, -1 and 8 make 20.
const QString Cumuls = uR"(
    SELECT titre, diffusions, duree, auditeurs FROM titres LEFT JOIN (
        SELECT titre_id, COUNT(*) AS diffusions, SUM(duree) AS duree, SUM(MAX(auditeurs, 0)) AS auditeurs
        FROM lectures WHERE duree IS NOT NULL GROUP BY titre_id) ON titre_id = titres.id
    ORDER BY diffusions, titre COLLATE NOCASE)"_s;

// Lists the titles that have a finished play in the period, as the table counts them. A play still
// on air appears only when its title has such a play as well.
const QString Chronologie = uR"(
    SELECT titre, date, auditeurs FROM lectures
    WHERE titre_id IN (SELECT titre_id FROM lectures WHERE duree IS NOT NULL) ORDER BY id)"_s;

// Serves both for one title and for the total row, so both are formatted alike.
struct TCumul
{
    qint64 Diffusions = 0;
    std::chrono::seconds Duree{};
    qint64 Auditeurs = 0;

    QStringList Cellules() const
    {
        return {QString::number(Diffusions), FormaterDuree(Duree, FormeDuree::HorlogeAvecSecondes),
                QString::number(Auditeurs)};
    }
};

void EcrireTableau(TRapportDiffusion& rapport, TSqliteRequete titres)
{
    // The bar marks a line break inside a heading.
    const QString cumul = u'|' + Texte(Msg::Cumul);
    rapport.DefinirColonnes({50, 0, 130, 130, 130});
    rapport.EcrireEnTetes({Texte(Msg::Titre), Texte(Msg::NombreDeDiffusions), Texte(Msg::DureeApproximative) + cumul,
                           Texte(Msg::Auditeurs) + cumul});

    // A title never played shows 0 and "not applicable" rather than a zero duration and audience.
    const QStringList jamaisDiffuse{u"0"_s, Texte(Msg::NonApplicable), Texte(Msg::NonApplicable)};
    TCumul total;
    for (int numero = 1; titres.Step(); ++numero) {
        const TCumul titre{titres.Column_Int64(1), std::chrono::seconds{titres.Column_Int64(2)},
                           titres.Column_Int64(3)};
        rapport.EcrireLigne(QStringList{QString::number(numero), titres.Column_Str(0)} +
                            (titre.Diffusions == 0 ? jamaisDiffuse : titre.Cellules()));
        total.Diffusions += titre.Diffusions;
        total.Duree += titre.Duree;
        total.Auditeurs += titre.Auditeurs;
    }
    rapport.EcrireLigne(QStringList{QString{}, Texte(Msg::Total)} + total.Cellules(), true, true);
}

} // namespace

void GenererRapportArtiste(TSqliteBase& base, const TDemandeRapportPdf& demande, const TContexteFil& fil)
{
    // Cleaning writes through `base`, so it must be over before the snapshot, which would
    // otherwise miss its changes.
    NettoyerHistoriqueParTranches(base, fil);
    const auto lecture = base.OuvrirLecture(fil.Arret());
    // The table and the list must agree, whatever goes on air meanwhile.
    const TLot instantane{*lecture};
    const auto artiste =
        lecture->Entier(u"SELECT id FROM diffusion_playlist_artistes WHERE artiste = ?"_s, demande.Sujet);
    if (!artiste) throw EErreur(Texte(Msg::ArtisteInconnuRapport).replace(u'%', demande.Sujet));

    TRapportDiffusion rapport{Texte(Msg::RapportDeDiffusion), demande};
    const TBornesHistorique bornes = BornesHistorique(*lecture, rapport.Debut(), rapport.Fin());
    const auto selection = [&](const QString& sql) {
        // The values follow the placeholders of Lectures: artist, two dates, two ids. An ending
        // such as Cumuls must therefore add no placeholder of its own.
        return lecture->Prepare(Lectures + sql, *artiste, bornes.DebutLecture, bornes.FinLecture, bornes.PremierId,
                                bornes.DernierId);
    };

    // Needed whichever parts are asked for, so it does not depend on Global or Detail.
    rapport.LireDatesDiffusion(selection(Dates));
    rapport.EcrireBandeau(demande.Global ? Texte(Msg::TitresReferences) : QString{});
    if (demande.Global) EcrireTableau(rapport, selection(Cumuls));
    // Independent of the table: either part may be printed alone, and the page break applies only
    // when the table comes before the list.
    if (demande.Detail) {
        rapport.EcrireListeDiffusions(LireLignesDetail(selection(Chronologie)), Texte(Msg::Titre),
                                      TRapportDiffusion::TModeListe::Passees, Texte(Msg::DetailChronologique),
                                      Texte(Msg::AucunTitreDiffuse), demande.SautPage && demande.Global);
    }
    rapport.EcrireCoordonnees();
    // The last chance to stop before the report is saved.
    fil.ControlerArret();
    rapport.Enregistrer();
}
