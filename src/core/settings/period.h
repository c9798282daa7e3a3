#pragma once

class TReglageDate;

/// Keeps the start of a period at or before its end: the end that did not change gives way.
void GarderPeriodeOrdonnee(TReglageDate& debut, TReglageDate& fin);
