#pragma once

#include "library/reports/general/request.h"
#include "library/reports/general/run.h"

class TSqliteBase;

/// Checks the period, then writes the society's archive unless something is missing or there is nothing to declare.
/// Throws when reading or writing fails.
TBilanRapport::TIssue EcrireDeclaration(TSqliteBase& base, const TDemandeRapportGlobal& demande, TSuiviRapport& suivi);

/// "AB_1402a.zip": the declarant code, the month of the first day and the sequence letter, 0 for "a".
QString NomFichierSACEM(const QString& code, QDate premierJour, int lettre);
