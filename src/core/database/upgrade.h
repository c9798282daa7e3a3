#pragma once

#include "core/database/database.h"

#include <functional>

/// Closes the gaps and repeats of the play history; the title library provides it.
using TNettoyageHistorique = std::function<void(TSqliteBase&)>;

/// Brings every table to the current layout, inside the caller's batch. Returns the tables whose rows, or some of
/// them, were dropped.
QStringList MettreAJourSchema(TSqliteBase& base, const TNettoyageHistorique& nettoyerHistorique);

/// Renumbers the server types, once in the life of a database.
void CorrigerTypesServeurs(TSqliteBase& base);
