#pragma once

#include "core/settings/station_settings.h"

#include <QFlags>
#include <QObject>

class TService;
class TSqliteBase;

/// Work that quitting would cut short.
enum class OperationLongue { Enregistrement = 1, Podcast = 2, Telechargement = 4 };
Q_DECLARE_FLAGS(TOperationsLongues, OperationLongue)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOperationsLongues)

/// What all services share.
struct TContexteStation
{
    TSqliteBase& Base;
    TParametresIni Ini{};
    TIdentiteRadio Radio{};
    /// In order of construction, which puts each service after those it uses.
    std::vector<TService*> Services{};
};

/// A feature's rules and state, without any widget. Constructing one enrols it with the station, which then
/// calls the steps below on the interface thread. An exception that leaves a step does not reach other services.
class TService : public QObject
{
    Q_OBJECT

public:
    ~TService() override;

    /// Reads settings and lists, before any page exists. An exception is reported as a failed start.
    virtual void Charger() {}
    /// Starts timers and first jobs, once everything is loaded, wired and shown.
    virtual void Demarrer() {}
    /// The one-second tick. It never waits: not for the network, a slow disk or another thread's batch.
    virtual void Battre(TDateTime /*maintenant*/) {}
    /// The system's clock was set, or its time zone changed.
    virtual void HeureChangee() {}
    /// Writes settings and pending edits: every ten minutes, before a copy of the database, and at the end.
    virtual void Enregistrer() {}
    /// The last step, after Enregistrer and in reverse order. Workers are stopped next, by ArreterActivites.
    virtual void Arreter() {}

    virtual TOperationsLongues OperationsLongues() const { return {}; }

    TContexteStation& Station() const { return m_station; }

signals:
    /// A warning or a failure that the user must see although no page asked for it. Shown without blocking.
    void Avertir(const QString& message);

protected:
    explicit TService(TContexteStation& station);

    /// Warns that a write which nobody was waiting for has failed.
    void AvertirEchecEnregistrement(const QString& raison);

    TContexteStation& m_station;
};
