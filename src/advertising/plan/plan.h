#pragma once

#include "advertising/plan/request.h"
#include "advertising/plan/tree.h"
#include "core/service.h"
#include "core/threads/worker.h"
#include "core/time/week.h"

class TConfigurationPublicites;
class TServiceEcrans;

/// Keeps the coming days planned. Whatever affects the plan asks for its days; a burst of requests ends in one
/// calculation, and a request outlives a restart.
class TServicePlanPublicites : public TService
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds DelaiHabituel{2};

    TServicePlanPublicites(TContexteStation& station, TConfigurationPublicites& configuration,
                           const TServiceEcrans& ecrans);

    void Charger() override;
    void Demarrer() override;
    void Battre(TDateTime maintenant) override;
    void HeureChangee() override;

    /// Does nothing before Demarrer.
    void ProgrammerCalculPublicites(THoraire periode = {}, int joursSemaine = MasqueTousLesJours,
                                    std::chrono::seconds delai = DelaiHabituel, TDateTime maintenant = Maintenant());
    TDateTime Horizon(TDateTime maintenant) const;
    /// A calculation is waiting or running.
    bool EnCalcul() const { return m_requete || m_calculs > 0; }
    /// Why the plan could not be calculated or read; empty when all is well.
    QString Erreur() const { return m_erreurCalcul.isEmpty() ? m_erreurLecture : m_erreurCalcul; }

    /// Null at first, and when it was asked for during a calculation.
    const TArbrePublicites& Arbre() const { return m_arbre; }
    /// Reads the tree again, in the background.
    void LirePlanningPublicites();

    // These throw ESqlite.
    void Deplacer(TCleSpot spot, int pas);
    void Supprimer(const QList<TCleSpot>& spots);

signals:
    /// EnCalcul or Erreur may have changed.
    void EtatChange();
    void ArbreChange();
    /// The planned rows were rewritten.
    void PlanChange();

private:
    void LancerCalculPublicites(TDateTime maintenant);
    void SuivreHorizon(TDateTime maintenant);
    void Ecrire(std::function<void(TSqliteBase&)> ecriture, std::function<void()> suite = {});
    void PublierArbre(TArbrePublicites arbre, const QString& erreur = {});
    void SignalerChangement();

    TConfigurationPublicites& m_configuration;
    const TServiceEcrans& m_ecrans;
    /// How far the plan has been asked for; nothing before Demarrer.
    std::optional<TDateTime> m_horizon;
    std::optional<TProgrammationPublicites> m_requete;
    /// What a failed calculation left undone. It joins the next request.
    TProgrammationPublicites m_enSouffrance;
    int m_calculs = 0;
    QString m_erreurCalcul;
    QString m_erreurLecture;
    TArbrePublicites m_arbre;

    TFil m_filEcriture;
    TFil m_filLecture;
};
