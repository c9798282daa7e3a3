/*
 * Builds the PDF report of one advertiser's campaigns from a read connection of its own.
 * GenererRapportAnnonceur turns the period into local readings with LecturesDesSpots, then puts
 * the same Spots clause, with the same four values, in front of each query, so that the dates, the
 * totals and the lists rest on the same spots. The banner comes first, then the optional table of
 * totals, then the lists asked for.
 */
#include "advertising/reports/advertiser_report.h"

#include "advertising/campaigns/campaign.h"
#include "core/database/database.h"
#include "core/language/texts.h"
#include "core/time/clock_changes.h"

using namespace Qt::StringLiterals;

namespace {

/// The advertiser's spots in the period, less those whose time went by without their going on air.
const QString Spots = uR"(
    WITH campagnes AS (SELECT id, nom FROM pub_campagnes WHERE id_annonceur = ?),
    spots AS (
        SELECT id_campagne, nom, date, rang, auditeurs FROM campagnes CROSS JOIN pub_diffusions ON id_campagne = campagnes.id
        WHERE +date BETWEEN ? AND ? AND (auditeurs > -2 OR date > ?)) )"_s;

const QString Dates = u"SELECT MIN(date), MAX(date) FROM spots"_s;
// The left join keeps campaigns without a spot in the period; their count is NULL, which SQLite
// sorts first. Negative audiences are codes, not figures, so they add 0: 120, -1 and -2 make 120.
const QString Cumuls = uR"(
    SELECT nom, diffusions, auditeurs FROM campagnes LEFT JOIN (
        SELECT id_campagne, COUNT(*) AS diffusions, SUM(MAX(auditeurs, 0)) AS auditeurs FROM spots GROUP BY id_campagne)
        ON id_campagne = campagnes.id
    ORDER BY diffusions, nom COLLATE NOCASE)"_s;
const QString Chronologie = u"SELECT nom, date, auditeurs FROM spots WHERE %1 ORDER BY date, rang"_s;

struct TListeSpots
{
    bool Demandee;
    QString Condition;
    TRapportDiffusion::TModeListe Mode;
    Msg Titre;
    Msg TitreVide;
};

// An audience of 0 is shown as not communicated, since unknown audiences were summed as 0.
QStringList Cellules(const QString& numero, const QString& nom, qint64 diffusions, qint64 auditeurs)
{
    return {numero, nom, QString::number(diffusions),
            auditeurs == 0 ? Texte(Msg::NonCommunique) : QString::number(auditeurs)};
}

void EcrireTableau(TRapportDiffusion& rapport, TSqliteRequete campagnes)
{
    rapport.DefinirColonnes({50, 0, 130, 130});
    rapport.EcrireEnTetes(
        {Texte(Msg::Campagne), Texte(Msg::NombreDeDiffusions), Texte(Msg::Auditeurs) + u'|' + Texte(Msg::Cumul)});

    qint64 diffusions = 0;
    qint64 auditeurs = 0;
    for (int numero = 1; campagnes.Step(); ++numero) {
        rapport.EcrireLigne(Cellules(QString::number(numero), campagnes.Column_Str(0), campagnes.Column_Int64(1),
                                     campagnes.Column_Int64(2)));
        diffusions += campagnes.Column_Int64(1);
        auditeurs += campagnes.Column_Int64(2);
    }
    rapport.EcrireLigne(Cellules({}, Texte(Msg::Total), diffusions, auditeurs), true, true);
}

// The conditions narrow what Spots already let through, so the planned list, at -2, holds spots
// still to come and none whose time has passed.
std::array<TListeSpots, 3> Listes(const TDonneesPeriodes& donnees)
{
    using enum TRapportDiffusion::TModeListe;
    return {{
        {donnees.Lineaire, u"1"_s, PasseesEtProgrammees, Msg::DetailChronologique, Msg::AucuneCampagne},
        {donnees.Historique, u"auditeurs > -2"_s, Passees, Msg::Historique, Msg::AucuneCampagneDiffusee},
        {donnees.Programmation, u"auditeurs = -2"_s, Programmees, Msg::Programmation, Msg::AucuneCampagneProgrammee},
    }};
}

} // namespace

// Open ends, min and max, are kept unconverted. When the clocks go back from 03:00 to 02:00, an
// end at the second 02:30 becomes 02:59:59, because the break of 02:45 aired on the first pass,
// before that end.
std::pair<TDateTime, TDateTime> LecturesDesSpots(TDateTime debut, TDateTime fin)
{
    using namespace std::chrono_literals;
    const auto [premier, dernier] = PeriodeReelle(debut, fin);
    const TDateTime depuis = debut == TDateTime::min() ? debut : LocaleDe(premier);
    TDateTime jusqua = fin == TDateTime::max() ? fin : LocaleDe(dernier);
    // An end on the later pass of the repeated hour comes after the first pass of every reading of that hour.
    if (fin != TDateTime::max() && InstantsDe(jusqua).Premier != dernier)
        for (const TChangementHeure& changement : ChangementsHeure(jusqua, jusqua))
            if (changement.Recul()) jusqua = changement.AvantChangement - 1s;
    return {depuis, jusqua};
}

void GenererRapportAnnonceur(TSqliteBase& base, const TDemandeRapportPdf& demande, const TContexteFil& fil)
{
    const auto lecture = base.OuvrirLecture(fil.Arret());
    const qint64 annonceur =
        lecture->Entier(u"SELECT id FROM pub_annonceurs WHERE nom = ?"_s, demande.Sujet).value_or(IDAutopromotion);

    TRapportDiffusion rapport{Texte(Msg::RapportPublicitaire), demande};
    const auto [debut, fin] = LecturesDesSpots(rapport.Debut(), rapport.Fin());
    const TDateTime venu = DerniereLectureVenue(demande.Moment, demande.InstantMoment);
    // The four values fill the placeholders of Spots in their order; the query added after it must
    // have none of its own.
    const auto selection = [&](const QString& sql) {
        return lecture->Prepare(Spots + sql, annonceur, debut, fin, venu);
    };
    rapport.LireDatesDiffusion(selection(Dates));
    rapport.EcrireBandeau(demande.Global ? Texte(Msg::CampagnesReferencees) : QString{});
    if (demande.Global) EcrireTableau(rapport, selection(Cumuls));

    // The page break separates the lists from the table, so it needs the table, and std::exchange
    // spends it on the first list written, not on one that is skipped.
    bool sautPage = demande.SautPage && demande.Global;
    for (const TListeSpots& liste : Listes(demande.DonneesPeriodes)) {
        if (!demande.Detail || !liste.Demandee) continue;
        rapport.EcrireListeDiffusions(LireLignesDetail(selection(Chronologie.arg(liste.Condition))),
                                      Texte(Msg::Campagne), liste.Mode, Texte(liste.Titre), Texte(liste.TitreVide),
                                      std::exchange(sautPage, false));
    }
    rapport.EcrireCoordonnees();
    // Last point at which a stop request keeps the report from being saved.
    fil.ControlerArret();
    rapport.Enregistrer();
}
