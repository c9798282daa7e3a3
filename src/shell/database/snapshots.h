#pragma once

#include "core/database/database.h"

#include <vector>

// Snapshots are numbered copies beside the database; the highest number is the newest.

inline constexpr int PremierInstantane = 2;
inline constexpr int MaximumInstantanes = 10;

struct TInstantane
{
    QString Fichier;
    TDateTime Date;
};

/// Drops the oldest beyond the maximum and closes the gaps in the numbers. Returns them newest first.
std::vector<TInstantane> ActualiserInstantanes(const QString& cheminBase);

/// The oldest one goes only once the new one is complete. Throws.
void PrendreInstantane(const TSqliteBase& base, std::stop_token arret = {});

/// The same for a database that is not open, unless a snapshot already holds its last change.
void PrendreInstantaneSiModifiee(const QString& cheminBase);
