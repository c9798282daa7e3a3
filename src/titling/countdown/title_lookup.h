#pragma once

#include "core/text/text.h"
#include "core/time/clock.h"

#include <optional>

class TSqliteBase;

enum class TTypeInfosTitre { itOnAir, itNext };

/// What the library and the history know of a title.
struct TInfosTitre
{
    std::optional<int> Titre_ID;
    /// The true instants (Unix time) of the newest plays of the title and of its artist.
    std::optional<qint64> DernierPassage_Titre;
    std::optional<qint64> DernierPassage_Artiste;
    std::chrono::milliseconds Intro_Timing{};
    /// When the title was seen.
    TDateTimePrecis Heure{};
};

std::chrono::milliseconds DureeIntro(double secondes);

/// Names are compared exactly. The title on air is not its own last play, whether or not that is stored yet.
TInfosTitre ChercherInfosTitre(TSqliteBase& base, TTypeInfosTitre type, const TDecoupeTitre& titre);
