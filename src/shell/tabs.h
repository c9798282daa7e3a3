#pragma once

#include "components/dialogs/backup_question.h"

class TClasseur;
struct TStation;

/// Adds the features' tabs to the main page control, in their design order.
void CreerOnglets(TClasseur& classeur, TStation& station, const TExportBase& exporterBase);
