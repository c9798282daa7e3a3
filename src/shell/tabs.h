#pragma once

class TClasseur;
struct TStation;

/// Adds the features' tabs to the main page control, in their design order.
void CreerOnglets(TClasseur& classeur, TStation& station);
