#include "audience/statistics/statistics.h"

#include "audience/statistics/state_journal.h"
#include "core/settings/period.h"

namespace {

/// The periods are real lengths of time, which a change of time makes longer or shorter on the wall clock.
std::optional<qint64> DebutDe(PeriodeStatistiques periode, qint64 finUTC)
{
    constexpr qint64 jour = 86400;
    switch (periode) {
    case PeriodeStatistiques::Jour: return finUTC - jour;
    case PeriodeStatistiques::Semaine: return finUTC - 7 * jour;
    case PeriodeStatistiques::Mois: return finUTC - 30 * jour;
    case PeriodeStatistiques::Annee: return finUTC - 365 * jour;
    default: return std::nullopt;
    }
}

/// What stays shown of a result while its period is computed again: each server's figures, with no total and no record.
TBilanAudience FiguresServeurs(const TBilanAudience& bilan)
{
    return {.Debut = bilan.Debut, .Fin = bilan.Fin, .Serveurs = bilan.Serveurs};
}

} // namespace

TServiceStatistiques::TServiceStatistiques(TContexteStation& station, TServiceSurveillance& surveillance)
    : TService(station), m_surveillance(surveillance)
{
}

void TServiceStatistiques::Charger()
{
    Reglages.Charger(m_station.Base);
    GarderPeriodeOrdonnee(Reglages.Debut, Reglages.Fin);
}

void TServiceStatistiques::Enregistrer()
{
    Reglages.Enregistrer(m_station.Base);
}

void TServiceStatistiques::Calculer(PeriodeStatistiques periode, TDateTime maintenant)
{
    if (periode == PeriodeStatistiques::Actuelles) return OublierBilan();
    // A server keeps the figures it shows until new ones cover the whole period; those of another period go at once.
    m_bilan = m_bilan && periode == m_periodeBilan ? TResultat<TBilanAudience>{FiguresServeurs(*m_bilan)}
                                                   : TResultat<TBilanAudience>{};
    m_periodeBilan = periode;
    m_arrete = false;
    m_filCalcul.Lancer(
        [&base = m_station.Base,
         fenetre = TFenetreReleves::Entre(DebutDe(periode, InstantPresent(maintenant)), InstantPresent(maintenant))](
            const TContexteFil& fil) { return CalculerBilanAudience(*base.OuvrirLecture(fil.Arret()), fenetre, fil); },
        [this](TResultat<TBilanAudience> bilan) {
            // Stopped, the pass has read every server only up to some poll: the page keeps what it shows.
            if (std::exchange(m_arrete, false) && bilan)
                bilan.Valeur = m_bilan.Valeur.value_or(TBilanAudience{.Debut = bilan->Debut, .Fin = bilan->Fin});
            m_bilan = std::move(bilan);
            emit BilanChange();
        });
    emit BilanChange();
}

void TServiceStatistiques::StopperCalcul()
{
    if (!m_filCalcul.EnCours()) return;
    // A computation that is stopped still hands over, and the page need not wait for it.
    m_arrete = true;
    m_filCalcul.DemanderArret();
    emit BilanChange();
}

void TServiceStatistiques::OublierBilan()
{
    m_arrete = m_filCalcul.EnCours();
    m_filCalcul.DemanderArret();
    m_bilan = {};
    m_periodeBilan.reset();
    emit BilanChange();
}

TSelectionAudience TServiceStatistiques::Selection(int element) const
{
    TSelectionAudience selection;
    if (const TServeur* serveur = m_surveillance.ServeurChoisi(element))
        selection = {serveur->IDBase, NomServeur(*serveur)};
    if (!Reglages.ToutePeriode.Valeur()) {
        selection.Debut = DebutJour(std::min(Reglages.Debut.Valeur(), Reglages.Fin.Valeur()));
        selection.Fin = FinJour(Reglages.Fin.Valeur());
    }
    return selection;
}

void TServiceStatistiques::GenererJournal(const TSelectionAudience& selection, TDateTime maintenant)
{
    m_filJournal.Lancer(
        [&base = m_station.Base, selection, maintenant](const TContexteFil& fil) {
            return RedigerJournalEtats(*base.OuvrirLecture(fil.Arret()), selection, maintenant);
        },
        [this](const TResultat<QString>& journal) { emit JournalGenere(journal); });
}

void TServiceStatistiques::InterrompreJournal()
{
    if (!m_filJournal.EnCours()) return;
    m_filJournal.Annuler();
    m_filJournal.Terminer();
    emit JournalGenere({.Interrompu = true});
}

void TServiceStatistiques::SonderMaintenance(const TMaintenanceAudience& maintenance)
{
    m_filMaintenance.Lancer(
        [&base = m_station.Base, maintenance](const TContexteFil& fil) {
            return maintenance.TrouveDesDonnees(*base.OuvrirLecture(fil.Arret()));
        },
        [this, maintenance](const TResultat<bool>& donnees) { emit MaintenanceSondee(maintenance, donnees); });
}

void TServiceStatistiques::ExecuterMaintenance(const TMaintenanceAudience& maintenance)
{
    m_filMaintenance.Lancer(
        [&base = m_station.Base, maintenance](const TContexteFil& fil) { maintenance.Executer(base, fil); },
        [this, maintenance](const TResultat<void>& resultat) {
            if (maintenance.Operation == OperationAudience::ReinitialiserUptime)
                m_surveillance.OublierUpTime(maintenance.Selection.IDServeur);
            emit MaintenanceTerminee(resultat);
        });
}
