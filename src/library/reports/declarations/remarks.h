#pragma once

#include "library/reports/declarations/declared_plays.h"
#include "library/reports/general/run.h"
#include "library/titles/columns.h"

/// Warns that a title lacks something that a society would like to have.
void SignalerChampVide(TSuiviRapport& suivi, TTypeColumn colonne, const TTitreDeclare& titre);

/// The text for a song that lasted too long to be one.
QString TexteDureeAnormale(const TDiffusionDeclaree& diffusion);
