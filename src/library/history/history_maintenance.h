#pragma once

class TContexteFil;
class TSqliteBase;

// A play lasts until the row whose id is one higher, so the history's ids must run 1, 2, 3... without gaps.
// These routines throw ESqlite. The first two are all or nothing: they then leave the table as it was.

/// Closes the gaps, keeping the order. Only the rows after the first gap are visited.
void RenumeroterHistorique(TSqliteBase& base);

/// Removes every row that repeats the title or the separator before it, and a leading separator, then renumbers.
void NettoyerHistorique(TSqliteBase& base);

/// The same while the station is on air: a gap near the start moves every row, so other writers get their turn between
/// short batches. Stopped (EInterrompu) or failed half way, it leaves the rows in order, and the rest to the next run.
void NettoyerHistoriqueParTranches(TSqliteBase& base, const TContexteFil& fil);
