#pragma once

#include "core/time/clock.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class TSqliteBase;

constexpr int MinutesParCourbe = 24 * 60;
/// The day on which the clock goes back has 25 hours.
constexpr int MinutesMaxParCourbe = 25 * 60;

/// Listeners per minute of a day, as the minutes aired; 0 also where nothing was measured, and after the day's end.
using TListe = std::array<int, MinutesMaxParCourbe>;

/// The reading of the clock's hour at the start of each real hour of a day: 0 to 23, but with 2 twice on the day on
/// which the clock goes back and without it on the day on which it jumps.
using THeuresJour = std::vector<int>;
THeuresJour HeuresDuJour(TDateTime jour);
/// 0 to 23.
THeuresJour HeuresOrdinaires();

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
    THeuresJour Heures;
    TOptionsCourbes Options;
    TCourbeAudience Total;
    TCourbeAudience Serveur;
};

/// Each poll holds until the next one, unless that is ten minutes away or more. Before the first poll of the day
/// and after its last, there is nothing.
TInfosGraphique CalculerCourbes(TSqliteBase& base, TDateTime jour, const TOptionsCourbes& options);
