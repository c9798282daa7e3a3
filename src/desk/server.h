#pragma once

#include <QString>

#include <chrono>

enum class TGenreServeur { Shoutcast1 = 0, Shoutcast2 = 1, Icecast = 2, Steamcast = 3 };

/// A streaming server of the presenter's own list.
struct TServeurAnimateur
{
    static constexpr int DelaiMin = 2;
    static constexpr int DelaiMax = 60;
    static constexpr int DelaiDefaut = 5;

    /// As typed: host and port, with or without a scheme. It names the server in the list.
    QString Adresse;
    TGenreServeur Genre = TGenreServeur::Shoutcast1;
    /// The mount point, or Shoutcast 2's stream number.
    QString Montage;
    QString Identifiant;
    QString MotDePasse;
    /// Between two readings.
    std::chrono::seconds Delai{DelaiDefaut};

    bool operator==(const TServeurAnimateur&) const = default;
};
