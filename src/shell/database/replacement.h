#pragma once

#include <QString>

// Both act at start, on a database that is not open yet. On an exception it is still there.

void SupprimerBase(const QString& cheminBase);

/// `source` must be a sound database of this program.
void RemplacerBase(const QString& cheminBase, const QString& source);
