#pragma once

#include "core/database/database.h"
#include "core/threads/worker.h"

#include <map>

/// The lowest, average and highest listener counts of a period.
struct TStatGlobal
{
    qint64 Mini = 0;
    qint64 Moyenne = 0;
    qint64 Maxi = 0;

    bool operator==(const TStatGlobal&) const = default;
};

struct TBilanAudience
{
    TDateTime Debut;
    TDateTime Fin;
    /// By server id.
    std::map<int, TStatGlobal> Serveurs;
    /// Over the totals of each poll.
    TStatGlobal Total;
    /// The last poll that reached the highest total.
    std::optional<TDateTime> HeureMaxi;
};

/// One pass over the answered polls of the servers that still exist. Without `debut`, from the first row.
/// Stopped, it gives the figures of the servers whose polls it has begun to read, and no total and no record.
TBilanAudience CalculerBilanAudience(TSqliteBase& base, std::optional<TDateTime> debut, TDateTime fin,
                                     const TContexteFil& fil = TContexteFil{});

/// The period and the date of its record; empty when nothing was measured.
QString ResumeBilan(const TBilanAudience& bilan);
