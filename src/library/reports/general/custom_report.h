#pragma once

#include "library/reports/general/request.h"
#include "library/reports/general/run.h"

class TSqliteBase;

/// The default ordering code of each grouping: none, per title, per artist. A code's digits tell its grouping.
QStringList ClassementsRapportPerso();

/// The caption of a digit of the ordering code.
QString LibelleClassementRapportPerso(int chiffre);

/// Writes the plays of the period as CSV: one line per play, per title or per artist. Throws on failure.
void EcrireRapportPerso(TSqliteBase& base, const TDemandeRapportGlobal& demande, TSuiviRapport& suivi);
