#pragma once

#include <QStringList>

#include <array>
#include <optional>
#include <span>
#include <variant>

/// Trims blanks and control characters (codes up to 32), but not the no-break space.
QString Rogner(QStringView texte);
QStringView VueRognee(QStringView texte);

enum class SautsDeLigne { Remplaces, Gardes };
/// Control characters become spaces, as a title shows them: titles end up in one-line files, in XML and in command
/// lines.
QString SansCaracteresDeControle(QString texte, SautsDeLigne sauts = SautsDeLigne::Remplaces);
/// The text of a one-line field: each run of line breaks inside it becomes one blank, and those at either end go.
/// `curseur`, a position in `texte`, is moved to the same place in the result.
QString SurUneLigne(QStringView texte, int* curseur = nullptr);

// Only ASCII letters change case: stored names and keys depend on it.
QString Majuscules(QString texte);
QString Minuscules(QString texte);
bool EgalSansCasse(QStringView a, QStringView b);

/// "ROCK-N-ROLL (LIVE)" gives "Rock-N-Roll (Live)".
QString CapitaliserMots(const QString& texte);

/// Leading spaces, a sign, then decimal digits or hexadecimal ones after "$", "x" or "0x"; nothing may follow.
std::optional<qint64> LireEntier(QStringView texte);
/// The default also stands for a number beyond 32 bits.
int LireEntier(QStringView texte, int defaut);

/// To the nearest integer, a half going to the even neighbour.
qint64 Arrondir(double valeur);

// Upper bounds of a chart's value axis.
int ArrondirDizaine(double valeur);
int ArrondirCentaine(double valeur);

/// Left to right, never searching what was put in. An empty `ancien` matches nothing.
QString RemplacerTout(QStringView ancien, QStringView nouveau, const QString& texte);
QString SupprimerTout(QStringView motif, const QString& texte);

/// The parts that are not empty, untrimmed.
QStringList DecouperTexte(const QString& texte, QChar separateur);

struct TDecoupeTitre
{
    QString Titre;
    QString Artiste;

    bool operator==(const TDecoupeTitre&) const = default;
};

/// Splits at the first " - ". Without one the artist is "*".
TDecoupeTitre DecouperTitre(QStringView texte);

/// "1,5 Ko", with the user's decimal separator and the language's unit; empty up to 1024 bytes.
QString FormaterTaille(qint64 octets);

/// Capitals from A to Z.
QString LettresAleatoires(int longueur);

using TArgumentFormat = std::variant<qint64, QString>;
QString FormaterArguments(const QString& modele, std::span<const TArgumentFormat> arguments);

template <typename T>
TArgumentFormat ArgumentFormat(const T& valeur)
{
    if constexpr (std::is_integral_v<T>)
        return static_cast<qint64>(valeur);
    else if constexpr (std::is_constructible_v<QString, const T&>)
        return QString(valeur);
    else
        return QStringView(valeur).toString();
}

/// Fills the directives %[index:][-][width][.precision] s, d or x with texts and integers.
/// A pattern that does not fit its arguments comes back unchanged, so a bad translation stops nothing.
template <typename... TArguments>
QString FormaterSansErreur(const QString& modele, const TArguments&... arguments)
{
    const std::array<TArgumentFormat, sizeof...(TArguments)> liste{ArgumentFormat(arguments)...};
    return FormaterArguments(modele, liste);
}
