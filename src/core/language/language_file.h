#pragma once

#include "core/language/msg.h"

#include <QStringList>

// The language file is a UTF-16 INI file with one section per language, which a station may edit or extend.

inline const QString LangueFrancaise = QStringLiteral("Français");

/// Replaces the file by the one that ships in the program; what was edited by hand is lost. Throws EFichier.
void ExtraireFichierLangue(const QString& fichier);

/// Adds the French section unless it is there, and returns the file's languages, sorted. Throws EFichier.
QStringList PreparerFichierLangue(const QString& fichier);

/// `langue` as given when it is one of `langues`, whatever its case; French otherwise.
QString ChoisirLangue(const QStringList& langues, const QString& langue);

/// The text in the current language, then the program's own English unless it already reads so: for what may be
/// shown before any language is loaded, or because the language file is what failed.
QString TexteEtAnglais(Msg message);

/// Makes `langue` the current language and returns it, or French when the file does not hold it or cannot be read.
/// For the interface thread.
QString AppliquerLangue(const QString& fichier, const QString& langue);
