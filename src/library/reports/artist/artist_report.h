#pragma once

#include "library/reports/pdf/broadcast_report.h"

class TContexteFil;
class TSqliteBase;

/// Cleans the history, then writes the report of the artist that `demande.Sujet` names.
/// Throws on any failure, an unknown artist included.
void GenererRapportArtiste(TSqliteBase& base, const TDemandeRapportPdf& demande, const TContexteFil& fil);
