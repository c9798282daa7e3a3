/*
 * Accepts every user and records nothing about the installation.
 */
#include "platform/installation.h"

bool EstAdministrateur()
{
    return true;
}

void InscrireInstallation(const QString&, const QString&, const QString&, const QString&) {}
