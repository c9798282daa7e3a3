#pragma once

#include <QString>

// Any failure gives an empty text.

/// The whole file, whatever its encoding.
QString LireTexteFichier(const QString& fichier);

/// Waits two seconds at most for a file on another computer, then leaves that file alone for thirty.
QString LireTexteFichierSansBloquer(const QString& chemin);

/// The first line of a playout program's title file, trimmed; read like LireTexteFichierSansBloquer.
QString LireTitreFichier(const QString& fichier);
