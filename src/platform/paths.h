#pragma once

#include <QString>

/// Whether the system tells file names apart by their case.
Qt::CaseSensitivity CasseChemins();

/// Compares the spellings, without touching the disk; a trailing separator does not count.
bool MemeChemin(const QString& a, const QString& b);

/// Once trimmed, an absolute path that ends with a file name and holds no character that the system forbids.
bool CheminValide(const QString& chemin);

/// Whether the path leads to another computer, where any access may hang. The test itself never does.
bool EstCheminReseau(const QString& chemin);

/// The full spelling of an existing path, with no trailing separator; empty when it does not exist.
QString CheminLong(const QString& chemin);
