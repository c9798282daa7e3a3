/*
 * Turns requests to plan days into background calculations, and publishes the tree that results.
 * ProgrammerCalculPublicites merges each request into m_requete and puts its due time off; Battre
 * launches it once due; the calculation goes through m_filEcriture, and its end leads to
 * SignalerChangement, which has the tree read through m_filLecture. Charger must come before
 * Demarrer, as it replaces m_requete, and nothing is scheduled until Demarrer has set m_horizon.
 */
#include "advertising/plan/plan.h"

#include "advertising/plan/calculation.h"
#include "advertising/plan/pattern.h"
#include "advertising/playout/breaks.h"
#include "core/database/database.h"

#include <QDebug>
#include <QRandomGenerator>

using namespace std::chrono_literals;

namespace {

/// True when the request now asks for more than it did.
bool Etendre(TProgrammationPublicites& requete, const THoraires& horaires, int joursSemaine)
{
    // One set of weekdays serves all the periods: merging Monday in one period with Tuesday in
    // another asks for both days in both.
    const int jours = std::min(requete.JoursSemaine | joursSemaine, MasqueTousLesJours);
    bool etendue = std::exchange(requete.JoursSemaine, jours) != jours;
    for (const THoraire& horaire : horaires)
        etendue = FusionnerHoraire(requete.Horaires, horaire) || etendue;
    return etendue;
}

} // namespace

TServicePlanPublicites::TServicePlanPublicites(TContexteStation& station, TConfigurationPublicites& configuration,
                                               const TServiceEcrans& ecrans)
    : TService(station), m_configuration(configuration), m_ecrans(ecrans)
{
}

void TServicePlanPublicites::Charger()
{
    RognerPlan(m_station.Base, Horizon(Maintenant()));
    // A row still stored belongs to a request that was not carried through; Battre will launch it.
    m_requete = LireRequetePublicites(m_station.Base);
}

void TServicePlanPublicites::Demarrer()
{
    const TReglagesPublicites& reglages = m_configuration.Reglages;
    connect(&m_configuration, &TConfigurationPublicites::ReglesChangees, this,
            [this] { ProgrammerCalculPublicites(); });
    connect(&reglages.MontrerLogos, &TReglage::Change, this, &TServicePlanPublicites::LirePlanningPublicites);
    connect(&reglages.Jours, &TReglage::Change, this, [this] { SuivreHorizon(Maintenant()); });

    // Each midnight that went by while the program was off has left a day without a plan.
    const TDateTime maintenant = Maintenant();
    m_horizon = Horizon(maintenant);
    if (!m_configuration.Minutes().isEmpty()) {
        // An empty table gives the epoch, so the request covers everything; BornerHoraire cuts off
        // what has gone by.
        const TDateTime finDuPlan = FinJour(DernierEcran(m_station.Base).value_or(TDateTime{}));
        if (finDuPlan < m_horizon) ProgrammerCalculPublicites({finDuPlan + 1s});
    }
    LirePlanningPublicites();
}

void TServicePlanPublicites::Battre(TDateTime maintenant)
{
    SuivreHorizon(maintenant);
    // A request is never due more than a few seconds ahead, unless the clock was put back.
    if (m_requete && (maintenant >= m_requete->Date || m_requete->Date - maintenant > 1min))
        LancerCalculPublicites(maintenant);
}

void TServicePlanPublicites::HeureChangee()
{
    ProgrammerCalculPublicites();
}

TDateTime TServicePlanPublicites::Horizon(TDateTime maintenant) const
{
    return HorizonPublicites(maintenant, m_configuration.Reglages.Jours.Valeur());
}

void TServicePlanPublicites::SuivreHorizon(TDateTime maintenant)
{
    const TDateTime horizon = Horizon(maintenant);
    if (!m_horizon || m_horizon == horizon) return;

    const TDateTime ancien = std::exchange(*m_horizon, horizon);
    // Only the days gained are asked for: when the horizon moves from the end of the 7th to the
    // end of the 8th, the request starts on the 8th at 00:00. A nearer horizon needs a deletion,
    // not a calculation.
    if (horizon > ancien)
        return ProgrammerCalculPublicites({ancien + 1s}, MasqueTousLesJours, DelaiHabituel, maintenant);
    Ecrire([horizon](TSqliteBase& base) { RognerPlan(base, horizon); }, [this] { SignalerChangement(); });
}

void TServicePlanPublicites::ProgrammerCalculPublicites(THoraire periode, int joursSemaine, std::chrono::seconds delai,
                                                        TDateTime maintenant)
{
    if (!m_horizon) return;

    const bool nouvelle = !m_requete;
    // What a failed calculation left undone joins here, and m_enSouffrance is emptied so that it
    // is not asked for twice.
    if (nouvelle) m_requete = std::exchange(m_enSouffrance, {});
    m_requete->Date = maintenant + delai;
    const THoraire bornee = BornerHoraire(periode, maintenant, m_configuration.Reglages.Jours.Valeur());
    // The row is written when the request is new or covers more. A mere postponement stays in
    // memory, so the stored date may be earlier than the real one.
    if (Etendre(*m_requete, {bornee}, joursSemaine) || nouvelle)
        Ecrire([requete = *m_requete](TSqliteBase& base) { EnregistrerRequetePublicites(base, requete); });
    emit EtatChange();
}

void TServicePlanPublicites::LancerCalculPublicites(TDateTime maintenant)
{
    const TReglagesPublicites& reglages = m_configuration.Reglages;
    // The settings are copied now, since they may change during the run. Emptying m_requete lets
    // whatever is asked for meanwhile start a new request; the caller has checked that it holds
    // one.
    const TDemandeCalculPublicites demande{
        .Requete = *std::exchange(m_requete, std::nullopt),
        .Maximum = reglages.Maximum.Valeur(),
        .Autopromos = reglages.Repartition.Valeur(),
        .ListeMinutes = m_configuration.Minutes(),
        .NbJours = reglages.Jours.Valeur(),
        .Moment = maintenant,
        .EcranPrepare = m_ecrans.EcranPrepare(),
    };
    ++m_calculs;
    m_filEcriture.Enfiler(
        [&base = m_station.Base, demande](const TContexteFil&) {
            QRandomGenerator hasard = QRandomGenerator::securelySeeded();
            // The stored request is deleted after the calculation: if that throws, the row stays
            // for Charger to find.
            CalculerPublicites(base, demande, hasard);
            EffacerRequetePublicites(base);
        },
        [this, requete = demande.Requete](const TResultat<void>& calcul) {
            // Lowered before SignalerChangement, which would otherwise still see a calculation
            // running and publish a null tree.
            --m_calculs;
            m_erreurCalcul = calcul.Erreur;
            // A failed request joins the one already waiting, or else stays in m_enSouffrance
            // until the next call of ProgrammerCalculPublicites; it is not retried by itself.
            if (!calcul) Etendre(m_requete ? *m_requete : m_enSouffrance, requete.Horaires, requete.JoursSemaine);
            SignalerChangement();
            emit EtatChange();
        });
}

void TServicePlanPublicites::Ecrire(std::function<void(TSqliteBase&)> ecriture, std::function<void()> suite)
{
    m_filEcriture.Enfiler(
        [&base = m_station.Base, ecriture = std::move(ecriture)](const TContexteFil&) { ecriture(base); },
        [suite = std::move(suite)](const TResultat<void>& resultat) {
            if (!resultat) qWarning() << "The advertising plan was not updated:" << resultat.Erreur;
            if (suite) suite();
        });
}

void TServicePlanPublicites::LirePlanningPublicites()
{
    if (EnCalcul()) {
        // A tree read now would soon be out of date; the end of the calculation asks for another.
        m_filLecture.Annuler();
        return PublierArbre(nullptr);
    }
    const TReglagesPublicites& reglages = m_configuration.Reglages;
    // No value means a bare tree, whereas an empty list would still add the jingles.
    const auto minutes = reglages.MontrerLogos.Valeur() ? std::optional{m_configuration.Minutes()} : std::nullopt;
    m_filLecture.Lancer(
        [&base = m_station.Base, jours = reglages.Jours.Valeur(), minutes](const TContexteFil& fil) {
            return LireArbrePlanning(*base.OuvrirLecture(fil.Arret()), Maintenant(), jours, minutes);
        },
        [this](const TResultat<TArbrePublicites>& arbre) { PublierArbre(arbre ? *arbre : nullptr, arbre.Erreur); });
}

void TServicePlanPublicites::PublierArbre(TArbrePublicites arbre, const QString& erreur)
{
    m_arbre = std::move(arbre);
    m_erreurLecture = erreur;
    emit ArbreChange();
    emit EtatChange();
}

void TServicePlanPublicites::Deplacer(TCleSpot spot, int pas)
{
    // Done directly rather than through Ecrire, which would only log a failure: here the exception
    // reaches the caller, and SignalerChangement is skipped.
    DeplacerSpot(m_station.Base, spot, pas);
    SignalerChangement();
}

void TServicePlanPublicites::Supprimer(const QList<TCleSpot>& spots)
{
    const TReglagesPublicites& reglages = m_configuration.Reglages;
    SupprimerSpotsProgrammes(m_station.Base, spots,
                             RepartirAutopromos(reglages.Repartition.Valeur(), reglages.Maximum.Valeur()),
                             Maintenant());
    SignalerChangement();
}

void TServicePlanPublicites::SignalerChangement()
{
    LirePlanningPublicites();
    emit PlanChange();
}
