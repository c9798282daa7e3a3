#pragma once

#include "audience/statistics/selection.h"
#include "core/threads/worker.h"

class TSqliteBase;

enum class OperationAudience { PurgerIncidents, ReinitialiserUptime, SupprimerTout, SupprimerObsoletes };

struct TMaintenanceAudience
{
    OperationAudience Operation = OperationAudience::PurgerIncidents;
    /// The uptime has no period, and the servers that were deleted cannot be chosen.
    TSelectionAudience Selection;

    /// What it will touch, in words.
    QString Explication() const;
    bool TrouveDesDonnees(TSqliteBase& base) const;
    /// Deletes in short batches, between which polls and plays are stored. A stop or an error leaves the rest.
    void Executer(TSqliteBase& base, const TContexteFil& fil = {}) const;
};
