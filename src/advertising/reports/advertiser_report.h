#pragma once

#include "core/threads/worker.h"
#include "library/reports/pdf/broadcast_report.h"

class TSqliteBase;

/// Writes the PDF report of an advertiser's campaigns, or throws. Any other subject stands for the self-promotions.
void GenererRapportAnnonceur(TSqliteBase& base, const TDemandeRapportPdf& demande, const TContexteFil& fil);
