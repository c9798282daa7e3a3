#pragma once

#include "core/database/database.h"

// The key/value table. Features declare settings (core/settings/setting.h) and seldom come here.

/// Nothing when the key has no row.
std::optional<QString> LireConfiguration(TSqliteBase& base, const QString& cle);
QString LireConfiguration(TSqliteBase& base, const QString& cle, const QString& defaut);
int LireConfigurationEntier(TSqliteBase& base, const QString& cle, int defaut);
qint64 LireConfigurationInt64(TSqliteBase& base, const QString& cle, qint64 defaut);
bool LireConfigurationBooleen(TSqliteBase& base, const QString& cle, bool defaut);

void EcrireConfiguration(TSqliteBase& base, const QString& cle, const QString& valeur);
void EcrireConfigurationEntier(TSqliteBase& base, const QString& cle, qint64 valeur);
void EcrireConfigurationBooleen(TSqliteBase& base, const QString& cle, bool valeur);
void SupprimerConfiguration(TSqliteBase& base, const QString& cle);

/// The last id given to a monitored server. Ids of deleted servers are never given again.
int LireIndexServeurs(TSqliteBase& base);
/// Takes the next id.
int AvancerIndexServeurs(TSqliteBase& base);
