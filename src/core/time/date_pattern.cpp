/*
 * Formats a date by a pattern in two passes: the pattern is first cut into typed elements, then
 * each element is written out and the pieces are joined. Parsing the whole pattern first matters,
 * because an am/pm marker anywhere switches every hour to the twelve-hour clock. Names, separators
 * and the short and long forms come from the default QLocale. Elements are views into the pattern,
 * whose text must outlive them.
 */
#include "core/time/date_pattern.h"

#include "core/text/text.h"

#include <QLocale>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono;

namespace {

constexpr char16_t Litteral = 0;
constexpr char16_t Meridien = u'a';

struct TElement
{
    /// The specifier's letter in lower case, a separator, or Litteral.
    char16_t Genre;
    QStringView Texte;
};

// Removes one element from the front of `modele` and returns it. The pattern must not be empty,
// which the loop in Analyser ensures.
TElement PrendreElement(QStringView& modele)
{
    const auto prendre = [&modele](qsizetype longueur) {
        return std::exchange(modele, modele.mid(longueur)).left(longueur);
    };
    // Markers are tried first; an `a` that starts none of them is plain text, as it is not among
    // the specifier letters.
    for (const QStringView marque : {u"am/pm", u"ampm", u"a/p"})
        if (EgalSansCasse(modele.left(marque.size()), marque)) return {Meridien, prendre(marque.size())};

    const QChar premier = modele.front();
    if (premier == u'"' || premier == u'\'') {
        prendre(1);
        // The quotes are dropped and the text between them is kept as it stands. Without a closing
        // quote, the rest of the pattern is literal.
        const QStringView cite = prendre(modele.contains(premier) ? modele.indexOf(premier) : modele.size());
        prendre(1);
        return {Litteral, cite};
    }
    if (premier == u'/' || premier == u':') return {premier.unicode(), prendre(1)};
    if (!QStringView(u"dmyhnsztcDMYHNSZTC").contains(premier)) return {Litteral, prendre(1)};

    // A run ignores case, so `dD` is one element of length two.
    const QChar lettre = premier.toLower();
    const auto fin = std::ranges::find_if(modele, [lettre](QChar suivant) { return suivant.toLower() != lettre; });
    return {lettre.unicode(), prendre(fin - modele.begin())};
}

std::vector<TElement> Analyser(QStringView modele)
{
    std::vector<TElement> elements;
    bool apresHeure = false;
    while (!modele.isEmpty()) {
        TElement& element = elements.emplace_back(PrendreElement(modele));
        // `m` is the month unless the last letter element was an hour: in `hh:mm` it means
        // minutes, in `dd/mm` the month. Separators and quoted text do not break the link, but an
        // am/pm marker does. Three letters or more always give a month name.
        if (element.Genre == u'm' && apresHeure && element.Texte.size() <= 2) element.Genre = u'n';
        if (QChar::isLetter(element.Genre)) apresHeure = element.Genre == u'h';
    }
    return elements;
}

QString Nombre(int valeur, qsizetype chiffres)
{
    return QString::number(valeur).rightJustified(chiffres, u'0');
}

/// The first of the candidates that the regional form uses; the first of all when it uses none.
QString Separateur(const QString& forme, QStringView candidats)
{
    // The earliest match in the regional form wins, whatever the order of the candidates.
    const auto trouve = std::ranges::find_first_of(forme, candidats);
    return trouve == forme.end() ? candidats.front() : *trouve;
}

struct TRedacteur
{
    QString Ecrire(const TElement& element) const
    {
        const qsizetype longueur = element.Texte.size();
        const qsizetype chiffres = std::min<qsizetype>(longueur, 2);
        switch (element.Genre) {
        case u'd': return longueur <= 2 ? Nombre(Jour.day(), chiffres) : JourEnLettres(longueur);
        case u'm':
            return longueur <= 2 ? Nombre(Jour.month(), chiffres) : Region.monthName(Jour.month(), Forme(longueur));
        // One or two letters give two digits, so 2005 becomes 05; more give four.
        case u'y': return longueur <= 2 ? Nombre(Jour.year() % 100, 2) : Nombre(Jour.year(), 4);
        // Hours 0 and 12 both give 12, and 13 gives 1.
        case u'h': return Nombre(SurDouzeHeures ? (Heure.hour() + 11) % 12 + 1 : Heure.hour(), chiffres);
        case u'n': return Nombre(Heure.minute(), chiffres);
        case u's': return Nombre(Heure.second(), chiffres);
        // For 7 ms, `z` writes 7 and longer runs write 007.
        case u'z': return Nombre(Heure.msec(), longueur == 1 ? 1 : 3);
        case u't': return longueur == 1 ? Region.toString(Heure, QLocale::ShortFormat) : HeureLongue();
        // The time is left out during the first second of the day, so a plain date shows no
        // midnight.
        case u'c': return Heure.msecsSinceStartOfDay() < 1000 ? DateCourte() : DateCourte() + u' ' + HeureLongue();
        case u'/': return Separateur(Region.dateFormat(QLocale::ShortFormat), u"/.-");
        case u':': return Separateur(Region.timeFormat(QLocale::ShortFormat), u":.");
        case Meridien: return MoitieDuJour(element.Texte);
        default: return element.Texte.toString();
        }
    }

    static QLocale::FormatType Forme(qsizetype longueur)
    {
        return longueur == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    }

    QString JourEnLettres(qsizetype longueur) const
    {
        if (longueur <= 4) return Region.dayName(Jour.dayOfWeek(), Forme(longueur));
        // Five letters give the short date, six or more the long one.
        return longueur == 5 ? DateCourte() : Region.toString(Jour, QLocale::LongFormat);
    }

    QString DateCourte() const { return Region.toString(Jour, QLocale::ShortFormat); }

    /// Qt's long form names a time zone, which the station's clock does not have.
    QString HeureLongue() const
    {
        // `(t)` goes before the bare `t`; the other order would leave empty parentheses.
        return Region.toString(Heure, Region.timeFormat(QLocale::LongFormat).remove(u"(t)"_s).remove(u't').trimmed());
    }

    QString MoitieDuJour(QStringView marque) const
    {
        const bool matin = Heure.hour() < 12;
        const qsizetype barre = marque.indexOf(u'/');
        if (barre < 0) return matin ? Region.amText() : Region.pmText();
        // A marker with a slash supplies its own text, so `A/P` writes A or P; `ampm` uses the
        // region's words.
        return (matin ? marque.first(barre) : marque.sliced(barre + 1)).toString();
    }

    QDate Jour;
    QTime Heure;
    bool SurDouzeHeures;
    QLocale Region;
};

} // namespace

QString FormaterSelonModele(TDateTimePrecis date, QStringView modele)
{
    const std::vector<TElement> elements = Analyser(modele.isEmpty() ? u"c" : modele);
    const TDateTime seconde = floor<seconds>(date);
    // HeureDe gives whole seconds, so the remainder is added back. The floor keeps it between 0
    // and 999 ms, which cannot run into the next day.
    const TRedacteur redacteur{.Jour = JourDe(seconde),
                               .Heure = HeureDe(seconde).addMSecs(static_cast<int>((date - seconde).count())),
                               .SurDouzeHeures = std::ranges::count(elements, Meridien, &TElement::Genre) > 0};
    QString texte;
    for (const TElement& element : elements)
        texte += redacteur.Ecrire(element);
    return texte;
}
