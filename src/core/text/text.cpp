#include "core/text/text.h"

#include "core/language/texts.h"

#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QChar Majuscule(QChar caractere)
{
    return caractere >= u'a' && caractere <= u'z' ? caractere.toUpper() : caractere;
}

QChar Minuscule(QChar caractere)
{
    return caractere >= u'A' && caractere <= u'Z' ? caractere.toLower() : caractere;
}

bool RetirerPrefixe(QStringView& texte, QStringView prefixe)
{
    if (!texte.startsWith(prefixe, Qt::CaseInsensitive)) return false;
    texte = texte.sliced(prefixe.size());
    return true;
}

int ArrondirAuPas(double valeur, int pas)
{
    return std::max(pas, pas * static_cast<int>(Arrondir((valeur + pas / 2.0) / pas)));
}

} // namespace

QStringView VueRognee(QStringView texte)
{
    while (!texte.isEmpty() && texte.front() <= u' ')
        texte = texte.sliced(1);
    while (!texte.isEmpty() && texte.back() <= u' ')
        texte.chop(1);
    return texte;
}

QString Rogner(QStringView texte)
{
    return VueRognee(texte).toString();
}

QString SurUneLigne(QStringView texte, int* curseur)
{
    const auto saut = [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    };
    QString ligne;
    ligne.reserve(texte.size());
    bool sautEnAttente = false;
    std::optional<qsizetype> place;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (curseur && i == *curseur) place = ligne.size() + (sautEnAttente && !ligne.isEmpty() ? 1 : 0);
        if (saut(texte[i])) {
            sautEnAttente = true;
            continue;
        }
        if (sautEnAttente && !ligne.isEmpty()) ligne += u' ';
        sautEnAttente = false;
        ligne += texte[i];
    }
    if (curseur) *curseur = static_cast<int>(std::min(place.value_or(ligne.size()), ligne.size()));
    return ligne;
}

QString SansCaracteresDeControle(QString texte, SautsDeLigne sauts)
{
    const auto remplace = [sauts](QChar c) {
        return c.category() == QChar::Other_Control && (sauts == SautsDeLigne::Remplaces || (c != u'\r' && c != u'\n'));
    };
    std::ranges::replace_if(texte, remplace, u' ');
    return texte;
}

QString Majuscules(QString texte)
{
    std::ranges::transform(texte, texte.begin(), Majuscule);
    return texte;
}

QString Minuscules(QString texte)
{
    std::ranges::transform(texte, texte.begin(), Minuscule);
    return texte;
}

bool EgalSansCasse(QStringView a, QStringView b)
{
    return std::ranges::equal(a, b, {}, Minuscule, Minuscule);
}

QString CapitaliserMots(const QString& texte)
{
    QString resultat = texte;
    bool debutDeMot = true;
    for (QChar& caractere : resultat) {
        caractere = debutDeMot ? Majuscule(caractere) : Minuscule(caractere);
        debutDeMot = QStringView(u" &-(").contains(caractere);
    }
    return resultat;
}

std::optional<qint64> LireEntier(QStringView texte)
{
    while (texte.startsWith(u' '))
        texte = texte.sliced(1);
    const bool negatif = RetirerPrefixe(texte, u"-");
    if (!negatif) RetirerPrefixe(texte, u"+");
    const bool hexadecimal = RetirerPrefixe(texte, u"$") || RetirerPrefixe(texte, u"x") || RetirerPrefixe(texte, u"0x");
    if (texte.isEmpty()) return std::nullopt;

    const QStringView chiffres = QStringView(u"0123456789abcdef").first(hexadecimal ? 16 : 10);
    const quint64 base = chiffres.size();
    const quint64 limite = quint64{std::numeric_limits<qint64>::max()} + (negatif ? 1 : 0);
    quint64 valeur = 0;
    for (const QChar caractere : texte) {
        const qsizetype chiffre = chiffres.indexOf(Minuscule(caractere));
        if (chiffre < 0 || valeur > (limite - chiffre) / base) return std::nullopt;
        valeur = valeur * base + chiffre;
    }
    return static_cast<qint64>(negatif ? 0 - valeur : valeur);
}

int LireEntier(QStringView texte, int defaut)
{
    const std::optional<qint64> valeur = LireEntier(texte);
    return valeur && std::in_range<int>(*valeur) ? static_cast<int>(*valeur) : defaut;
}

qint64 Arrondir(double valeur)
{
    return std::llrint(valeur);
}

int ArrondirDizaine(double valeur)
{
    return ArrondirAuPas(valeur, 10);
}

int ArrondirCentaine(double valeur)
{
    return valeur < 100 ? ArrondirDizaine(valeur) : ArrondirAuPas(valeur, 100);
}

// QString::replace moves the tail again for every 1024 matches, which is quadratic on a hostile page.
QString RemplacerTout(QStringView ancien, QStringView nouveau, const QString& texte)
{
    qsizetype position = ancien.isEmpty() ? -1 : texte.indexOf(ancien);
    if (position < 0) return texte;

    QString resultat;
    resultat.reserve(texte.size());
    QStringView reste = texte;
    for (; position >= 0; position = reste.indexOf(ancien)) {
        resultat.append(reste.first(position)).append(nouveau);
        reste = reste.sliced(position + ancien.size());
    }
    return resultat.append(reste);
}

QString SupprimerTout(QStringView motif, const QString& texte)
{
    return RemplacerTout(motif, {}, texte);
}

QStringList DecouperTexte(const QString& texte, QChar separateur)
{
    return texte.split(separateur, Qt::SkipEmptyParts);
}

TDecoupeTitre DecouperTitre(QStringView texte)
{
    constexpr QStringView separateur = u" - ";
    if (const qsizetype position = texte.indexOf(separateur); position >= 0)
        return {.Titre = Rogner(texte.sliced(position + separateur.size())), .Artiste = Rogner(texte.first(position))};

    const QString titre = Rogner(texte);
    return {.Titre = titre == u'-' ? QString() : titre, .Artiste = u"*"_s};
}

QString FormaterTaille(qint64 octets)
{
    std::optional<Msg> unite;
    auto valeur = static_cast<double>(octets);
    for (const Msg suivante : {Msg::UniteKo, Msg::UniteMo, Msg::UniteGo}) {
        if (valeur <= 1024) break;
        valeur /= 1024;
        unite = suivante;
    }
    if (!unite) return {};

    const qint64 dixiemes = Arrondir(valeur * 10);
    const QString decimale = dixiemes % 10 == 0 ? QString() : QLocale().decimalPoint() + QString::number(dixiemes % 10);
    return u"%1%2 %3"_s.arg(QString::number(dixiemes / 10), decimale, Texte(*unite));
}

QString LettresAleatoires(int longueur)
{
    QString lettres;
    for (int i = 0; i < longueur; ++i)
        lettres += QChar(u'A' + QRandomGenerator::global()->bounded(26));
    return lettres;
}
