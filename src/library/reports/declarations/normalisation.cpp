/*
 * Turns free text into the narrow character set of the declarations. NormaliserTexte strips
 * accents, converts Roman numbers on request and then filters, in that order, because the filter
 * knows ASCII only. EstVideNormalise answers without building the result, so it must follow the
 * same rules; EstAutorise and the table of accents serve both.
 */
#include "library/reports/declarations/normalisation.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The two strings pair up by index. A letter added to one needs its counterpart at the same place
// in the other: the assertion compares lengths, not order.
constexpr QStringView Accentues = u"€ÀÁÂÃÄÅàáâãäåÒÓÔÕÖØòóôõöøÈÉÊËèéêëÇçÌÍÎÏìíîïÙÚÛÜùúûüÿÑñ";
constexpr QStringView SansAccent = u"EAAAAAAaaaaaaOOOOOOooooooEEEEeeeeCcIIIIiiiiUUUUuuuuyNn";
static_assert(Accentues.size() == SansAccent.size());

constexpr char16_t Capitale(QChar caractere)
{
    const char16_t code = caractere.unicode();
    return code >= u'a' && code <= u'z' ? code - u'a' + u'A' : code;
}

constexpr bool EstAutorise(char16_t code)
{
    return (code >= u'A' && code <= u'Z') || (code >= u'0' && code <= u'9') || code == u'\'' || code == u'-';
}

// Zero doubles as false for ConvertirNombresRomains, which converts a word only if each of its
// letters has a value.
constexpr int ValeurRomaine(QChar chiffre)
{
    switch (Capitale(chiffre)) {
    case u'M': return 1000;
    case u'D': return 500;
    case u'C': return 100;
    case u'L': return 50;
    case u'X': return 10;
    case u'V': return 5;
    case u'I': return 1;
    default: return 0;
    }
}

} // namespace

QString SupprimerAccents(QString texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte.at(i).unicode() < 0x80) continue;
        if (const qsizetype rang = Accentues.indexOf(texte.at(i)); rang >= 0) texte[i] = SansAccent[rang];
    }
    return texte;
}

int LireNombreRomain(QStringView texte)
{
    int total = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const int valeur = ValeurRomaine(texte[i]);
        const int suivante = i + 1 < texte.size() ? ValeurRomaine(texte[i + 1]) : 0;
        if (valeur < suivante) {
            total += suivante - valeur;
            ++i;
        } else {
            total += valeur;
        }
    }
    return total;
}

QString ConvertirNombresRomains(const QString& texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (const QStringView mot : QStringView{texte}.tokenize(u' ', Qt::SkipEmptyParts)) {
        if (!resultat.isEmpty()) resultat += u' ';
        // A lone letter stays as it is, or the word "C" would become 100.
        if (mot.size() > 1 && std::ranges::all_of(mot, ValeurRomaine))
            resultat += QString::number(LireNombreRomain(mot));
        else
            resultat += mot;
    }
    return resultat;
}

QString NormaliserTexte(const QString& texte, bool convertirRomains)
{
    QString resultat = SupprimerAccents(texte);
    if (convertirRomains) resultat = ConvertirNombresRomains(resultat);

    QChar* const debut = resultat.data();
    QChar* fin = debut;
    for (const QChar caractere : QStringView{resultat}) {
        // Each character read writes one at most, so fin never overtakes the reader and the text
        // can be rewritten in place. A run at either end still leaves one space: "(Été)" gives "
        // ETE ".
        if (const char16_t code = Capitale(caractere); EstAutorise(code))
            *fin++ = code;
        else if (fin == debut || fin[-1] != u' ')
            *fin++ = u' ';
    }
    resultat.truncate(fin - debut);
    return resultat;
}

bool EstVideNormalise(const QString& texte)
{
    // Every accented letter becomes a letter, and no other character outside ASCII is kept.
    return std::ranges::none_of(texte, [](QChar caractere) {
        return caractere.unicode() < 0x80 ? EstAutorise(Capitale(caractere)) : Accentues.contains(caractere);
    });
}

QString RemplacerSymboles(QString texte)
{
    return texte.replace(u'&', u" ET "_s).replace(u'+', u" PLUS "_s).replace(u'$', u" DOLLAR "_s);
}
