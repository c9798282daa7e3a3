#pragma once

#include "core/service.h"

#include <QTimer>

/// Leads the services through their life, one step for all of them at a time. A service that fails in a step
/// does not keep the others from theirs.
class THorlogeStation : public QObject
{
    Q_OBJECT

public:
    explicit THorlogeStation(TContexteStation& station);

    /// A service that cannot load is reported and takes no further step, so that it overwrites nothing.
    void Charger();
    void Demarrer();
    void HorlogeTimer(TDateTime maintenant);
    void SignalerChangementHeure();
    void Arreter();

    /// Saves every service: now, or at the next tick that finds the database free. A failure is reported once.
    void EnregistrerParametres();

    TOperationsLongues OperationsLonguesEnCours() const;

signals:
    void Battement();
    void Avertir(const QString& message);

private:
    /// The messages of the failures.
    QStringList PourChaque(const char* etape, const std::function<void(TService&)>& action);

    TContexteStation& m_station;
    std::vector<TService*> m_services;
    QTimer m_horloge;
    std::optional<TDateTime> m_derniereSauvegarde;
    bool m_enregistrementDemande = false;
    bool m_echecSignale = false;
};
