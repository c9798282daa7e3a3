#pragma once

#include "support/linux/program.h"
#include "support/servers/stand_in.h"

/// Makes a file of the program's HOME its default title source, and returns that file.
QString BrancherStudio(TProgrammeEssai& programme);

/// Kills the program that many times while it records plays as fast as it can. Throws when a start fails, the
/// database is damaged, or a play that was committed has gone.
void TuerEnPleineEcriture(int fois);

/// Makes `pair` the station's site, cron address, streaming server and RDS encoder.
void BrancherPartout(TProgrammeEssai& programme, const TServeurSimule& pair);
inline constexpr int PairsBranches = 5;
