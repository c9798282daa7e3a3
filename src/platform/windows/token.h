#pragma once

#include <QStringList>

// Accounts are given as the text of their security identifiers.

inline const QString GroupeAdministrateurs = QStringLiteral("S-1-5-32-544");

/// Empty when the system does not tell.
QString CompteCourant();

/// The groups of the process's token, even those that it holds only for denying.
QStringList GroupesCourants();

/// The direct members of the local group.
QStringList MembresAdministrateurs();
