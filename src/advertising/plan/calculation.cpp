/*
 * Works out the plan of each requested period, day by day: it lists the breaks still open and the
 * spots still owed, and has PlanifierJour match them. The days stay in memory until the whole
 * period is ready, then one batch replaces the old rows. Campaigns, closed minutes and past spots
 * are read through a separate connection that lasts for the whole calculation.
 */
#include "advertising/plan/calculation.h"

#include "advertising/campaigns/campaign_store.h"
#include "advertising/plan/day_plan.h"
#include "advertising/plan/pattern.h"
#include "advertising/plan/spot_store.h"
#include "core/time/wall_minutes.h"
#include "core/time/week.h"

#include <bitset>

using namespace Qt::StringLiterals;
using namespace std::chrono;

namespace {

constexpr int MinutesParJour = 1440;

/// For each weekday, the minutes taken by a show that allows no advertising.
using TMinutesInterdites = std::array<std::bitset<MinutesParJour>, 7>;

TMinutesInterdites LireMinutesInterdites(TSqliteBase& base)
{
    TMinutesInterdites interdites;
    for (auto ligne = base.Prepare(u"SELECT parametres FROM emissions WHERE pub_desactivee <> 0"_s); ligne.Step();) {
        const TProgrammation7Jours semaine = TexteVersProgrammation(ligne.Column_Str(0));
        for (size_t jour = 0; jour < semaine.size(); ++jour) {
            const TProgrammation& plage = semaine[jour];
            if (!plage.Active || plage.Debut < 0) continue;
            // The end minute is included: 600 to 660 closes 61 minutes. The cap at 1439 matters
            // because set() throws beyond the bitset's size.
            for (int minute = plage.Debut; minute <= std::min(plage.Fin, MinutesParJour - 1); ++minute)
                interdites[jour].set(minute);
        }
    }
    return interdites;
}

class TCalcul
{
public:
    TCalcul(TSqliteBase& base, const TDemandeCalculPublicites& demande)
        : m_base(base), m_lecture(base.OuvrirLecture()), m_demande(demande),
          m_autopromos(RepartirAutopromos(demande.Autopromos, demande.Maximum)),
          m_interdites(LireMinutesInterdites(*m_lecture)), m_campagnes(LireCampagnes(*m_lecture))
    {
    }

    void Calculer(THoraire periode, QRandomGenerator& hasard)
    {
        std::vector<TJourPublicitaire> jours;
        // The first day starts at the period's own time, the others at midnight: from Tuesday
        // 14:30 the next step is Wednesday 00:00.
        for (TDateTime debut = periode.Debut; debut <= periode.Fin; debut = DebutJour(debut) + days{1}) {
            // The shift binds tighter than the mask. With Monday as bit 0, a Wednesday tests 1 <<
            // 2, which is 4.
            if ((m_demande.Requete.JoursSemaine & 1 << IndexJour(debut)) == 0) continue;
            jours.push_back({debut, Ecrans(debut), Stock(debut)});
            PlanifierJour(jours.back(), m_autopromos, hasard);
        }

        TLot lot{m_base};
        // Read within the batch, so the rows get the advertisers' names as stored at the time of
        // writing, even if one was renamed during the calculation.
        const std::vector<TAnnonceur> annonceurs = LireAnnonceurs(m_base);
        for (const TJourPublicitaire& jour : jours)
            Ecrire(jour, annonceurs);
        lot.Valider();
    }

private:
    std::vector<TEcran> Ecrans(TDateTime debut) const
    {
        const std::set<TDateTime> diffuses = EcransDiffuses(*m_lecture, debut, FinJour(debut));
        std::vector<TEcran> ecrans;
        // Starting at the full hour keeps the later breaks of a begun hour: from 14:30 with
        // minutes 20 and 50, the test below drops 14:20 and keeps 14:50. An empty EcranPrepare
        // differs from every date and excludes none.
        for (TDateTime heure = floor<hours>(debut); heure <= FinJour(debut); heure += 1h) {
            for (const int minute : m_demande.ListeMinutes) {
                const TDateTime date = heure + minutes{minute};
                // The hour that the clock skips in spring has no breaks: their spots go to the others.
                if (date >= debut && LectureExiste(date) && date != m_demande.EcranPrepare &&
                    !diffuses.contains(date) && !m_interdites[IndexJour(date)][MinuteDuJour(date)])
                    ecrans.push_back({date});
            }
        }
        return ecrans;
    }

    std::vector<TStockDiffusion> Stock(TDateTime debut) const
    {
        QHash<int, int> acquis;
        // Counts from the start of the day, not from debut, so that the morning's aired spots are
        // deducted. The spots of the prepared break are added, because that break is not planned
        // again.
        auto ligne = m_lecture->Prepare(u"SELECT id_campagne FROM pub_diffusions WHERE date BETWEEN ? AND ? "
                                        "AND (auditeurs > -2 OR date = ?)"_s,
                                        DebutJour(debut), FinJour(debut), m_demande.EcranPrepare);
        while (ligne.Step())
            ++acquis[ligne.Column_Int(0)];

        std::vector<TStockDiffusion> stock;
        for (const TCampagne& campagne : m_campagnes) {
            if (!campagne.EstPlanifiee(debut, FinJour(debut)) ||
                (campagne.Diffusion_Jours & 1 << IndexJour(debut)) == 0)
                continue;
            // With 10 wanted a day, 4 aired and 1 in the prepared break, 5 remain. A campaign that
            // has reached its quantity is left out, but a self-promotion stays in whatever its
            // count.
            const int voulus = campagne.Diffusion_Quantite - acquis.value(campagne.IDBase);
            if (campagne.EstAutopromotion())
                stock.push_back({&campagne});
            else if (voulus > 0)
                stock.push_back({&campagne, voulus});
        }
        return stock;
    }

    void Ecrire(const TJourPublicitaire& jour, const std::vector<TAnnonceur>& annonceurs)
    {
        // IS NOT also works without a prepared break: a plain <> against NULL would be true for no
        // row, and nothing would be deleted. The subquery keeps a break whole as soon as one of
        // its rows has aired.
        m_base.Execute(u"DELETE FROM pub_diffusions WHERE date BETWEEN ?1 AND ?2 AND date IS NOT ?3 AND date NOT IN "
                       "(SELECT date FROM pub_diffusions WHERE date BETWEEN ?1 AND ?2 AND auditeurs > -2)"_s,
                       jour.TimeStamp, FinJour(jour.TimeStamp), m_demande.EcranPrepare);
        auto ajout = m_base.Prepare(u"INSERT INTO pub_diffusions (date_entree, date, rang, id_campagne, erreur, "
                                    "nom_campagne, nom_annonceur) VALUES (?, ?, ?, ?, ?, ?, ?)"_s);
        for (const TEcran& ecran : jour.Ecrans) {
            // A break's warning is a row of its own, with rank 0 and no campaign; the spots start
            // at rank 1.
            if (ecran.Avertissement != 0)
                ajout.Executer(m_demande.Moment, ecran.TimeStamp, 0, 0, ecran.Avertissement, nullptr, nullptr);
            int rang = 0;
            for (const int spot : ecran.Spots) {
                const TStockDiffusion& stock = jour.Stock[spot];
                const TAnnonceur* annonceur = ChercherParID(annonceurs, stock.Campagne->IDAnnonceur);
                // The mark goes on each spot of a campaign that fell short that day: with 3 places
                // for 5 wanted, all three carry it. A self-promotion finds no advertiser and gets
                // an empty name.
                ajout.Executer(m_demande.Moment, ecran.TimeStamp, ++rang, stock.Campagne->IDBase,
                               stock.Places < stock.Voulus ? int{apQuantiteManquee} : 0, stock.Campagne->Nom,
                               annonceur ? annonceur->Nom : QString{});
            }
        }
    }

    TSqliteBase& m_base;
    // Declared before the members that are read through it, since members are initialised in order
    // of declaration.
    const std::unique_ptr<TSqliteBase> m_lecture;
    const TDemandeCalculPublicites& m_demande;
    const QList<int> m_autopromos;
    const TMinutesInterdites m_interdites;
    // The stock of each day points into this vector, so it has to stay unchanged until the days
    // are written.
    const std::vector<TCampagne> m_campagnes;
};

} // namespace

void CalculerPublicites(TSqliteBase& base, const TDemandeCalculPublicites& demande, QRandomGenerator& hasard)
{
    TCalcul calcul{base, demande};
    // Each period has its own batch: if the second fails, the first stays stored and the later
    // ones are not tried.
    for (const THoraire& horaire : demande.Requete.Horaires)
        calcul.Calculer(BornerHoraire(horaire, demande.Moment, demande.NbJours), hasard);
}
