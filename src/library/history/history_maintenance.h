#pragma once

class TSqliteBase;

// A play lasts until the row whose id is one higher, so the history's ids must run 1, 2, 3... without gaps.
// Both routines are all or nothing: they throw ESqlite and leave the table as it was.

/// Closes the gaps, keeping the order. Only the rows after the first gap are visited.
void RenumeroterHistorique(TSqliteBase& base);

/// Removes every row that repeats the title or the separator before it, and a leading separator, then renumbers.
void NettoyerHistorique(TSqliteBase& base);
