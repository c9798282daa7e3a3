#pragma once

#include "core/time/clock.h"

#include <QString>

#include <array>
#include <optional>

class TSqliteBase;

constexpr int MinutesParCourbe = 24 * 60;

/// Listeners per minute of a day; 0 also where nothing was measured.
using TListe = std::array<int, MinutesParCourbe>;

struct TOptionsCourbes
{
    /// The server that has a curve of its own.
    std::optional<int> IDServeur;
    QString NomServeur;
    /// With a server, leaves the total out.
    bool UneSeuleCourbe = false;
    bool Lisse = false;

    bool AvecTotal() const { return !UneSeuleCourbe || !IDServeur; }
    bool operator==(const TOptionsCourbes&) const = default;
};

struct TCourbeAudience
{
    TListe Valeurs{};
    // Both are taken before any smoothing; the average is that of the minutes with listeners.
    int Record = 0;
    int Moyenne = 0;
};

/// One day's audience.
struct TInfosGraphique
{
    TDateTime Date;
    TOptionsCourbes Options;
    TCourbeAudience Total;
    TCourbeAudience Serveur;
};

/// Each poll holds until the next one, unless that is ten minutes away or more. Before the first poll of the day
/// and after its last, there is nothing.
TInfosGraphique CalculerCourbes(TSqliteBase& base, TDateTime jour, const TOptionsCourbes& options);
