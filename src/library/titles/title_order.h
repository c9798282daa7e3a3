#pragma once

#include "library/titles/column_layout.h"
#include "library/titles/title_row.h"

#include <span>

// Texts are ordered without regard to case or accents.

bool PrecedeDansLaPlaylist(const TLigneTitre& a, const TLigneTitre& b, std::span<const TCleTri> cles);

/// Sorts `ordre`, a list of indexes into `lignes`. Rows that the keys do not tell apart keep their order.
void ClasserTitres(std::span<int> ordre, std::span<const TLigneTitre> lignes, std::span<const TCleTri> cles);
