#pragma once

#include <QStringList>

/// With its dot.
QString ExtensionRaccourci();

/// Writes or replaces a shortcut to a program, creating its folder. The extension is added when missing.
[[nodiscard]] bool CreerRaccourci(const QString& cible, const QString& fichier, const QString& description,
                                  const QStringList& arguments = {});

/// The program that the shortcut starts; empty for any other file.
QString CibleRaccourci(const QString& fichier);
