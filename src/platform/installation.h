#pragma once

#include <QString>

/// Whether this user may run the station manager: an administrator where the data is the machine's,
/// anybody where it is the user's own.
bool EstAdministrateur();

/// Tells installers where the copy in `dossierProgramme` keeps its data, on a system that has a registry.
/// A failure is ignored.
void InscrireInstallation(const QString& editeur, const QString& produit, const QString& dossierProgramme,
                          const QString& dossierDonnees);
