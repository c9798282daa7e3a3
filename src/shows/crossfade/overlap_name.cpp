/*
 * Reads and writes the overlap carried by a file name, passing both directions through the same
 * parser so that equal values end in the same text.
 */
#include "shows/crossfade/overlap_name.h"

#include <QLocale>

#include <cmath>

std::optional<double> LireSecondes(const QString& texte)
{
    bool lu = false;
    const double secondes = QString(texte).replace(u',', u'.').toDouble(&lu);
    if (!lu || !std::isfinite(secondes) || secondes < 0) return std::nullopt;
    return std::abs(secondes); // "-0"
}

QString NormaliserDecimal(const QString& texte)
{
    const auto secondes = LireSecondes(texte);
    if (!secondes) return {};
    // "4,50" becomes "4.5", or "4,5" where the locale has a comma.
    return QString::number(*secondes, 'g', 15).replace(u'.', QLocale().decimalPoint());
}

QString NomFichierChevauchement(const QString& nom, const QString& valeur)
{
    const qsizetype marque = nom.lastIndexOf(u'~');
    const QString base = marque < 0 ? nom : nom.left(marque);
    const QString suffixe = NormaliserDecimal(valeur);
    return suffixe.isEmpty() ? base : base + u'~' + suffixe;
}

QString ValeurChevauchement(const QString& nom)
{
    const qsizetype marque = nom.lastIndexOf(u'~');
    return marque < 0 ? QString() : NormaliserDecimal(nom.mid(marque + 1));
}
