#pragma once

#include "core/database/database.h"

#include <QStringList>

inline const QString VersionSchema = QStringLiteral("5");

/// The tables, in the order in which they are created and upgraded.
QStringList NomsTables();

/// The CREATE statement of a table, under another name when one is given; empty for an unknown table.
QString TexteCreationTable(const QString& table, const QString& nom = {});

/// Creates the missing indexes. One that cannot be created does not stop the others.
void CreerIndex(TSqliteBase& base);
