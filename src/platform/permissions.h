#pragma once

#include <QString>

/// Closes an existing file or folder to everybody but its owner and the system's administrators.
bool ReserverAuProprietaire(const QString& chemin);
