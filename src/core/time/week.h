#pragma once

#include <QString>

#include <array>

/// Monday first.
using TListeBool7Jours = std::array<bool, 7>;

/// A stored weekday mask has bit 0 for Monday to bit 6 for Sunday.
constexpr int MasqueTousLesJours = 127;

int JoursVersMasque(const TListeBool7Jours& jours);
/// A mask above 127 sets every day, a negative one none.
TListeBool7Jours MasqueVersJours(int masque);

/// One weekday's time range, in minutes from midnight; -1 when not set.
struct TProgrammation
{
    bool Active = false;
    int Debut = -1;
    int Fin = -1;

    bool operator==(const TProgrammation&) const = default;
};

/// Monday first.
using TProgrammation7Jours = std::array<TProgrammation, 7>;

/// The stored form: seven groups such as "1*480$600|".
QString ProgrammationVersTexte(const TProgrammation7Jours& jours);
/// What is missing or unreadable stays unset.
TProgrammation7Jours TexteVersProgrammation(QStringView texte);
