#pragma once

#include <QString>

#include <optional>

// Playout software reads in a file's name how many seconds before its end the next one may start: "Song~4.5.mp3".
// The names handled here come without folder or extension.

/// A number of 0 or more, written with a point or a comma.
std::optional<double> LireSecondes(const QString& texte);

/// That number in the locale's shortest form; empty when the text is not one.
QString NormaliserDecimal(const QString& texte);

/// The name without everything from its last "~" on, followed by "~" and the value when that is a number of 0 or more.
QString NomFichierChevauchement(const QString& nom, const QString& valeur = {});

/// The normalised number after the name's last "~"; empty when there is none.
QString ValeurChevauchement(const QString& nom);
