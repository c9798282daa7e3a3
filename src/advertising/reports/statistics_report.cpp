/*
 * Writes the CSV statistics of the advertising spots, one line per spot, campaign or advertiser.
 * TStatistiques::Ecrire produces up to three sections, past, planned and linear, each a header
 * from EcrireEnTete followed by EcrireLignes, which runs one query and formats its rows.
 * Selection, EcrireEnTete and Champs must treat the grouping alike, since columns are matched by
 * position. Valider comes last, once the sections are written.
 */
#include "advertising/reports/statistics_report.h"

#include "advertising/reports/advertiser_report.h"
#include "core/database/database.h"
#include "core/language/texts.h"
#include "core/time/clock_changes.h"
#include "core/time/dates.h"
#include "library/reports/csv.h"
#include "library/reports/ordering.h"
#include "library/reports/output.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using enum TRegroupementPublicites;

namespace {

// The position is the digit used in the ordering codes: "423" sorts by number of broadcasts,
// advertiser, then audience. `diffusions` exists only in the grouped selections, so 4 does not
// suit a line per spot.
constexpr std::array<QStringView, 5> TermesClassement{
    u"date, rang", u"campagne COLLATE NOCASE", u"annonceur COLLATE NOCASE", u"auditeurs DESC", u"diffusions DESC"};

/// The spots of a deleted campaign go by the names that were stored with them.
const QString Spots = uR"(
    WITH spots AS (
        SELECT date, rang, id_campagne, auditeurs, IFNULL(C.nom, nom_campagne) AS campagne,
            IFNULL(CASE WHEN C.id IS NULL THEN nom_annonceur ELSE A.nom END, '') AS annonceur
        FROM pub_diffusions LEFT JOIN pub_campagnes AS C ON C.id = id_campagne
        LEFT JOIN pub_annonceurs AS A ON A.id = id_annonceur
        WHERE +id_campagne > 0 AND date BETWEEN ?1 AND ?2 AND (%1)) )"_s;

// The fourth column holds the date for a spot and the count for a group, hence the shared number.
enum TColonne { cCampagne, cAnnonceur, cAuditeurs, cDate, cDiffusions = cDate };

// Unknown audiences, stored below 0, add nothing to a group's sum. Grouping by advertiser puts the
// self-promotions, whose advertiser is '', on one line.
QString Selection(TRegroupementPublicites regroupement)
{
    if (regroupement == Spot) return u"SELECT campagne, annonceur, auditeurs, date FROM spots"_s;
    return u"SELECT campagne, annonceur, SUM(MAX(auditeurs, 0)) AS auditeurs, COUNT(*) AS diffusions FROM spots "
           "GROUP BY %1"_s.arg(regroupement == Campagne ? u"id_campagne"_s : u"annonceur"_s);
}

class TStatistiques
{
public:
    TStatistiques(TSqliteBase& base, const TDemandeStatistiquesPublicites& demande, const TContexteFil& fil)
        : m_lecture(base.OuvrirLecture(fil.Arret())), m_demande(demande), m_fil(fil), m_sortie(demande.Fichier)
    {
    }

    void Ecrire()
    {
        const TDonneesPeriodes& donnees = m_demande.Donnees;
        const QString auditeurs = Texte(Msg::Auditeurs);
        if (donnees.Historique) {
            EcrireEnTete({auditeurs, u"(%1)"_s.arg(Texte(Msg::Historique))});
            EcrireLignes(u"auditeurs > -2"_s, {}, m_venu, true);
        }
        if (donnees.Programmation) {
            QStringList marque{u"(%1)"_s.arg(Texte(Msg::Programmation))};
            if (donnees.Historique) {
                // A line starts with its line break instead of ending with it, so two are needed
                // for an empty row. The empty cell then stands under the audience title of the
                // past section, which keeps both marks in one column.
                m_sortie.Ecrire("\r\n\r\n");
                marque.prepend({});
            }
            EcrireEnTete(marque);
            // Starts one second after the past section ends, so no spot appears in both. One still
            // at -2 when its time has passed is in neither.
            EcrireLignes(u"auditeurs = -2"_s, m_venu + 1s, m_demande.Horizon, false);
        }
        if (donnees.Lineaire) {
            EcrireEnTete({auditeurs});
            // A spot whose time went by without its going on air is no broadcast.
            const auto [debut, fin] = LecturesDesSpots(m_demande.Debut, m_demande.Fin);
            EcrireLignes(u"auditeurs > -2 OR date > %1"_s.arg(DateVersUnix(m_venu)), debut, fin, true);
        }
        m_fil.ControlerArret();
        m_sortie.Valider();
    }

private:
    void EcrireEnTete(const QStringList& suite)
    {
        const QString annonceur = Texte(Msg::Annonceur);
        QStringList titres;
        switch (m_demande.Regroupement) {
        case Spot: titres = {Texte(Msg::Date), Texte(Msg::HeureDeDiffusion), Texte(Msg::Campagne), annonceur}; break;
        case Campagne: titres = {Texte(Msg::Titre), annonceur, TitreNombreDiffusions()}; break;
        case Annonceur: titres = {annonceur, TitreNombreDiffusions()}; break;
        }
        m_sortie.Ecrire(LigneCsv(titres + suite));
    }

    void EcrireLignes(const QString& condition, TDateTime debut, TDateTime fin, bool avecAuditeurs)
    {
        // Spots puts the condition in parentheses, which the linear one needs: its OR would
        // otherwise let in spots from outside the period.
        const QString sql = Spots.arg(condition) + Selection(m_demande.Regroupement) + u" ORDER BY "_s +
                            ClauseClassement(m_demande.CodeClassement, TermesClassement);
        for (auto ligne = m_lecture->Prepare(sql, debut, fin); ligne.Step();) {
            QStringList champs = Champs(ligne);
            if (avecAuditeurs) champs << Auditeurs(ligne);
            m_sortie.Ecrire("\r\n" + LigneCsv(champs));
        }
    }

    QStringList Champs(const TSqliteRequete& ligne) const
    {
        const QString campagne = SansFormule(ligne.Column_Str(cCampagne));
        QString annonceur = SansFormule(ligne.Column_Str(cAnnonceur));
        if (annonceur.isEmpty()) annonceur = TexteAutopromotion();

        if (m_demande.Regroupement == Annonceur) return {annonceur, ligne.Column_Str(cDiffusions)};
        if (m_demande.Regroupement == Campagne) return {campagne, annonceur, ligne.Column_Str(cDiffusions)};
        const QString date = FormaterDate(ligne.Column_Date(cDate), {.Heure = u"- hh:mm"_s}, m_demande.Moment);
        return {ligne.Column_Str(cDate), date, campagne, annonceur};
    }

    // For one spot, 0 is a real figure and -1 is unknown; for a group, 0 may come from unknown
    // audiences alone, so it is shown as not communicated. A spot still to come has no audience
    // yet.
    QString Auditeurs(const TSqliteRequete& ligne) const
    {
        const bool parSpot = m_demande.Regroupement == Spot;
        if (parSpot && ligne.Column_Date(cDate) > m_venu) return Texte(Msg::NonApplicable);
        const qint64 auditeurs = ligne.Column_Int64(cAuditeurs);
        return auditeurs > 0 || (parSpot && auditeurs == 0) ? QString::number(auditeurs) : Texte(Msg::NonCommunique);
    }

    const std::unique_ptr<TSqliteBase> m_lecture;
    // Must stay declared before m_venu, whose initializer reads it.
    const TDemandeStatistiquesPublicites& m_demande;
    /// The latest reading whose spots have had their time.
    const TDateTime m_venu = DerniereLectureVenue(m_demande.Moment, m_demande.InstantMoment);
    const TContexteFil& m_fil;
    TSortieRapport m_sortie;
};

} // namespace

QStringList ClassementsRapportPublicites()
{
    return {u"0123"_s, u"4123"_s, u"423"_s};
}

// Same order as TermesClassement; a digit outside 0 to 4 gives an empty string.
QString LibelleClassementPublicites(int chiffre)
{
    const QStringList libelles{Texte(Msg::Date), Texte(Msg::Campagne), Texte(Msg::Annonceur), Texte(Msg::Auditeurs),
                               TitreNombreDiffusions()};
    return libelles.value(chiffre);
}

void EcrireStatistiquesPublicites(TSqliteBase& base, const TDemandeStatistiquesPublicites& demande,
                                  const TContexteFil& fil)
{
    // Goes first, so that a run that fails later does not leave the old report to pass for the new
    // one.
    EffacerAncienRapport(demande.Fichier);
    TStatistiques{base, demande, fil}.Ecrire();
}
