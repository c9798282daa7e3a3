#include "core/text/html.h"

#include "core/text/text.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr char16_t PremierCodeNomme = 160;
constexpr QStringView NomsLatin1[] = {
    u"nbsp",   u"iexcl",  u"cent",   u"pound",  u"curren", u"yen",    u"brvbar", u"sect",   u"uml",    u"copy",
    u"ordf",   u"laquo",  u"not",    u"shy",    u"reg",    u"macr",   u"deg",    u"plusmn", u"sup2",   u"sup3",
    u"acute",  u"micro",  u"para",   u"middot", u"cedil",  u"sup1",   u"ordm",   u"raquo",  u"frac14", u"frac12",
    u"frac34", u"iquest", u"Agrave", u"Aacute", u"Acirc",  u"Atilde", u"Auml",   u"Aring",  u"AElig",  u"Ccedil",
    u"Egrave", u"Eacute", u"Ecirc",  u"Euml",   u"Igrave", u"Iacute", u"Icirc",  u"Iuml",   u"ETH",    u"Ntilde",
    u"Ograve", u"Oacute", u"Ocirc",  u"Otilde", u"Ouml",   u"times",  u"Oslash", u"Ugrave", u"Uacute", u"Ucirc",
    u"Uuml",   u"Yacute", u"THORN",  u"szlig",  u"agrave", u"aacute", u"acirc",  u"atilde", u"auml",   u"aring",
    u"aelig",  u"ccedil", u"egrave", u"eacute", u"ecirc",  u"euml",   u"igrave", u"iacute", u"icirc",  u"iuml",
    u"eth",    u"ntilde", u"ograve", u"oacute", u"ocirc",  u"otilde", u"ouml",   u"divide", u"oslash", u"ugrave",
    u"uacute", u"ucirc",  u"uuml",   u"yacute", u"thorn",  u"yuml"};
constexpr qsizetype NomLePlusLong = 6;

std::optional<QChar> EntiteNommee(QStringView nom)
{
    static const QHash<QStringView, QChar> table = [] {
        QHash<QStringView, QChar> entites;
        for (const QStringView entite : NomsLatin1)
            entites.insert(entite, QChar(PremierCodeNomme + static_cast<int>(entites.size())));
        return entites;
    }();
    const auto entite = table.constFind(nom);
    return entite == table.cend() ? std::nullopt : std::optional(*entite);
}

std::optional<QChar> ReferenceNumerique(QStringView nom)
{
    if (nom.size() < 3 || nom.size() > 4) return std::nullopt;
    const int code = LireEntier(nom.sliced(1), -1);
    return code < 0 ? std::nullopt : std::optional(QChar(code));
}

std::optional<QChar> LireEntite(QStringView nom)
{
    return nom.startsWith(u'#') ? ReferenceNumerique(nom) : EntiteNommee(nom);
}

} // namespace

QString RetirerBalises(QStringView texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (auto position = texte.begin(); position != texte.end(); ++position) {
        if (*position == u'<') {
            const auto chevron =
                std::find_if(position + 1, texte.end(), [](QChar c) { return c == u'<' || c == u'>'; });
            if (chevron != texte.end() && *chevron == u'>') {
                position = chevron;
                continue;
            }
        }
        if (*position != u' ' || !resultat.endsWith(u' ')) resultat += *position;
    }
    return resultat;
}

QStringList ExtraireTextesEntreBalises(QStringView texte)
{
    QStringList textes;
    for (;;) {
        const qsizetype debut = texte.indexOf(u'<');
        if (const QString morceau = Rogner(texte.left(debut)); !morceau.isEmpty()) textes += morceau;
        const qsizetype fin = debut < 0 ? -1 : texte.indexOf(u'>', debut);
        if (fin < 0) return textes;
        texte = texte.sliced(fin + 1);
    }
}

QString DecoderEntitesHTML(QStringView texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const qsizetype longueur = texte[i] == u'&' ? texte.mid(i + 1, NomLePlusLong + 1).indexOf(u';') : -1;
        const std::optional<QChar> entite = longueur > 0 ? LireEntite(texte.sliced(i + 1, longueur)) : std::nullopt;
        resultat += entite.value_or(texte[i]);
        if (entite) i += longueur + 1;
    }
    resultat = RemplacerTout(u"&quot;", u"\"", resultat);
    resultat = RemplacerTout(u"&gt;", u">", resultat);
    resultat = RemplacerTout(u"&lt;", u"<", resultat);
    return RemplacerTout(u"&amp;", u"&", resultat);
}
