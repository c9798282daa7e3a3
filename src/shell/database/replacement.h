#pragma once

#include <QString>

class TInstallation;

// All of these act at start, on a database that is not open yet. On an exception it is still there.

void SupprimerBase(const QString& cheminBase);

/// `source` must be a sound database of this program.
void RemplacerBase(const QString& cheminBase, const QString& source);

/// Carries out the replacement that the installation has on order, and forgets the order, also when it cannot be
/// carried out. Returns what the user must be told, empty when all went well or nothing was on order.
QString ExecuterRemplacement(const TInstallation& installation);
