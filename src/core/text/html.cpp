#include "core/text/html.h"

#include "core/text/text.h"
#include "platform/windows_1252.h"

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

constexpr char32_t DernierCode = 0x10FFFF;

int ValeurChiffre(QChar caractere, int base)
{
    const char16_t c = caractere.unicode();
    const int valeur = c >= u'0' && c <= u'9'   ? c - u'0'
                       : c >= u'a' && c <= u'f' ? c - u'a' + 10
                       : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                                : base;
    return valeur < base ? valeur : -1;
}

struct TReference
{
    qsizetype Longueur;
    char32_t Code;
};

/// A code as browsers read it: a C1 control stands for the Windows-1252 character of that byte ("&#128;" is "€"),
/// and nothing for the five bytes that Windows-1252 leaves unassigned.
std::optional<char32_t> LectureNavigateur(char32_t code)
{
    if (code < 0x80 || code > 0x9F) return code;
    const char octet = static_cast<char>(code);
    const char16_t lu = DepuisWindows1252(QByteArrayView(&octet, 1)).front().unicode();
    return lu == code ? std::nullopt : std::optional<char32_t>(lu);
}

/// A decimal or hexadecimal reference ("&#233;", "&#xE9;") at the start of the text, when it names a character:
/// NUL, surrogates, codes beyond Unicode and unassigned C1 controls are left as written.
std::optional<TReference> ReferenceNumerique(QStringView texte)
{
    if (!texte.startsWith(u"&#")) return std::nullopt;
    qsizetype position = 2;
    const bool hexadecimal = texte.sliced(position).startsWith(u'x', Qt::CaseInsensitive);
    if (hexadecimal) ++position;
    const int base = hexadecimal ? 16 : 10;
    const qsizetype premierChiffre = position;
    char32_t code = 0;
    for (int chiffre = 0; position < texte.size() && (chiffre = ValeurChiffre(texte[position], base)) >= 0; ++position)
        code = std::min<char32_t>(code * base + chiffre, DernierCode + 1);
    if (position == premierChiffre || position == texte.size() || texte[position] != u';') return std::nullopt;
    if (code == 0 || code > DernierCode || QChar::isSurrogate(code)) return std::nullopt;
    const std::optional<char32_t> caractere = LectureNavigateur(code);
    return caractere ? std::optional(TReference{position + 1, *caractere}) : std::nullopt;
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
        if (const std::optional<TReference> reference = ReferenceNumerique(texte.sliced(i))) {
            resultat += QChar::fromUcs4(reference->Code);
            i += reference->Longueur - 1;
            continue;
        }
        const qsizetype longueur = texte[i] == u'&' ? texte.mid(i + 1, NomLePlusLong + 1).indexOf(u';') : -1;
        const std::optional<QChar> entite = longueur > 0 ? EntiteNommee(texte.sliced(i + 1, longueur)) : std::nullopt;
        resultat += entite.value_or(texte[i]);
        if (entite) i += longueur + 1;
    }
    resultat = RemplacerTout(u"&quot;", u"\"", resultat);
    resultat = RemplacerTout(u"&gt;", u">", resultat);
    resultat = RemplacerTout(u"&lt;", u"<", resultat);
    return RemplacerTout(u"&amp;", u"&", resultat);
}
