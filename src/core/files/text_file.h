#pragma once

#include <QString>

// Any failure gives an empty text.

/// The file, whatever its encoding; with `octetsMax`, only its beginning, cut at a whole character.
QString LireTexteFichier(const QString& fichier, qint64 octetsMax = -1);

/// Waits two seconds at most for a file on another computer, then leaves that file alone for thirty.
QString LireTexteFichierSansBloquer(const QString& chemin, qint64 octetsMax = -1);

/// The first line of a playout program's title file, trimmed; read like LireTexteFichierSansBloquer, and only as far as
/// a title can reach.
QString LireTitreFichier(const QString& fichier);
