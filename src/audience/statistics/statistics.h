#pragma once

#include "audience/monitoring/monitoring.h"
#include "audience/statistics/maintenance.h"
#include "audience/statistics/period_figures.h"

enum class PeriodeStatistiques { Actuelles, Jour, Semaine, Mois, Annee, Globales };

struct TReglagesStatistiques : TGroupeReglages
{
    TReglageEntier ColonneGrille{*this, u"Grille colonne", 0, {0, 7}};
    TReglageBooleen GrilleCroissante{*this, u"Grille classement", true};
    TReglageEntier ColonneCumul{*this, u"GrilleCumul colonne", 0, {0, 3}};
    TReglageBooleen CumulCroissant{*this, u"GrilleCumul classement", true};
    /// The height of the lower panel; 0 until the user has moved the splitter.
    TReglageEntier HauteurGestion{*this, u"Splitter", 0};

    TReglageBooleen ToutePeriode{*this, u"Serveurs période complète", true};
    TReglageDate Debut{*this, u"Archivage_Start", Maintenant()};
    TReglageDate Fin{*this, u"Archivage_Stop", Maintenant()};
};

/// Works on the stored polls, off the interface thread: figures of a period, journal of incidents, maintenance.
class TServiceStatistiques : public TService
{
    Q_OBJECT

public:
    TServiceStatistiques(TContexteStation& station, TServiceSurveillance& surveillance);

    void Charger() override;
    void Enregistrer() override;

    /// Stops a running computation and starts that of the period, unless it is `Actuelles`, which forgets the figures.
    /// Until it ends, the servers keep the figures of the same period computed before, if any, with no total.
    void Calculer(PeriodeStatistiques periode, TDateTime maintenant);
    /// Stops a running computation, whose figures would cover only the start of the period: the servers keep what
    /// they show. The figures of one that has ended stay.
    void StopperCalcul();
    /// False again as soon as the computation is stopped.
    bool CalculEnCours() const { return m_filCalcul.EnCours() && !m_arrete; }
    /// Has a value once a computation has ended, stopped or not.
    const TResultat<TBilanAudience>& Bilan() const { return m_bilan; }

    /// The period of the settings, for an item of the list of servers whose item 0 stands for all.
    TSelectionAudience Selection(int element) const;

    void GenererJournal(const TSelectionAudience& selection, TDateTime maintenant);
    /// Stops the journal being written and waits for it, before a change of language would mix two in it.
    /// JournalGenere follows, marked as interrupted.
    void InterrompreJournal();
    bool JournalEnCours() const { return m_filJournal.EnCours(); }
    void SonderMaintenance(const TMaintenanceAudience& maintenance);
    void ExecuterMaintenance(const TMaintenanceAudience& maintenance);

    TReglagesStatistiques Reglages;

signals:
    void BilanChange();
    void JournalGenere(const TResultat<QString>& journal);
    /// Whether it would find anything to do.
    void MaintenanceSondee(const TMaintenanceAudience& maintenance, const TResultat<bool>& donnees);
    void MaintenanceTerminee(const TResultat<void>& resultat);

private:
    void OublierBilan();

    TServiceSurveillance& m_surveillance;
    TResultat<TBilanAudience> m_bilan;
    /// That of m_bilan, and of the computation running.
    std::optional<PeriodeStatistiques> m_periodeBilan;
    bool m_arrete = false;
    TFil m_filCalcul;
    TFil m_filJournal;
    TFil m_filMaintenance;
};
