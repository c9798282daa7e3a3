#pragma once

#include "core/language/texts.h"

#include <QHash>

#include <utility>

/// The value that one language gives to a key such as "STRING31"; empty when it gives none.
using TLectureCle = std::function<QString(const QString& cle)>;

/// Every text of one language, ready to be shown.
struct TCatalogue
{
    QHash<Msg, QString> MessagesTraduits;
    QList<TGenre> Genres;
    QList<TGenre> Supports;
};

/// What the language leaves empty is French.
TCatalogue ConstruireCatalogue(const TLectureCle& lire);

/// Makes it the current language, for all threads at once, and tells those who follow the language.
void InstallerCatalogue(TCatalogue catalogue);

/// The built-in French keys and values, in the order of the language file.
QList<std::pair<QString, QString>> ClesFrancaises();
