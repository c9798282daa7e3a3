#pragma once

#include <QString>

// The rights societies accept capitals without accents, digits, spaces, apostrophes and hyphens, and nothing else.

/// Any other character becomes a space, and a run of spaces becomes one.
QString NormaliserTexte(const QString& texte, bool convertirRomains = false);

/// True when normalisation leaves nothing but blanks.
bool EstVideNormalise(const QString& texte);

QString SupprimerAccents(QString texte);

/// Every word of two letters or more that reads as a Roman number is converted, whatever it means: "MIX" gives "1009".
QString ConvertirNombresRomains(const QString& texte);

int LireNombreRomain(QStringView texte);

/// Spells out "&", "+" and "$", which normalisation would drop.
QString RemplacerSymboles(QString texte);
