#pragma once

#include "audience/monitoring/server.h"

#include <QHash>

/// A complete poll, ready to be stored.
struct TReleveAudience
{
    TDateTime Date;
    /// By server id, in the order of the list.
    std::vector<std::pair<int, TMesureServeur>> Mesures;
    qint64 Total = 0;
};

/// Writes its rows, the servers' counters and the audience record in one batch, and gives each server's uptime by id.
QHash<int, double> EnregistrerReleve(TSqliteBase& base, const TReleveAudience& releve);
