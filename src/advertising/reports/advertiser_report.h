#pragma once

#include "core/threads/worker.h"
#include "library/reports/pdf/broadcast_report.h"

class TSqliteBase;

/// The readings of the spots that air in a period given by two readings, taken in true time as every period is
/// (PeriodeReelle): a break airs once, on the first pass of its reading.
std::pair<TDateTime, TDateTime> LecturesDesSpots(TDateTime debut, TDateTime fin);

/// Writes the PDF report of an advertiser's campaigns, or throws. Any other subject stands for the self-promotions.
void GenererRapportAnnonceur(TSqliteBase& base, const TDemandeRapportPdf& demande, const TContexteFil& fil);
