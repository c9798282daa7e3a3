#pragma once

#include "audience/statistics/selection.h"

class TSqliteBase;

/// The report of every stretch of time in which a server was not on air. Its lines end with CR LF.
QString RedigerJournalEtats(TSqliteBase& base, const TSelectionAudience& selection, TDateTime maintenant);
