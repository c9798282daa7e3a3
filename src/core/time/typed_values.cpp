/*
 * Reads dates, times of day and durations as a user types them, and returns nothing when the text
 * gives no valid value. Each reader has Groupes split the text into runs of digits, and a lone run
 * may then be cut by Decouper into fields of fixed widths. The fields are checked for width, then
 * for range, before a value is built. FormeSaisie::Entiere asks for exact widths, so that a
 * half-typed value is not taken.
 */
#include "core/time/typed_values.h"

#include <QList>

#include <algorithm>
#include <array>

namespace {

constexpr int PremiereAnnee = 1970;

bool EstChiffre(QChar signe)
{
    // Only the ten ASCII digits; QChar::isDigit would also accept those of other scripts.
    return signe >= u'0' && signe <= u'9';
}

/// The runs of digits of a text, or nothing when it holds a letter. `bords` tells whether it starts or ends with a sign
/// that is not a digit.
std::optional<QList<QStringView>> Groupes(QStringView texte, bool* bords = nullptr)
{
    texte = texte.trimmed();
    QList<QStringView> groupes;
    qsizetype debut = -1;
    // Goes one step past the end, so that a run touching the end of the text is closed too: "12/3"
    // gives "12" and "3".
    for (qsizetype i = 0; i <= texte.size(); ++i) {
        if (i < texte.size() && EstChiffre(texte[i])) {
            if (debut < 0) debut = i;
            continue;
        }
        if (i < texte.size() && texte[i].isLetter()) return std::nullopt;
        if (debut >= 0) groupes << texte.sliced(debut, i - debut);
        debut = -1;
    }
    if (bords) *bords = !texte.isEmpty() && (!EstChiffre(texte.front()) || !EstChiffre(texte.back()));
    return groupes;
}

/// Cuts a run of digits into groups of these widths, if it has exactly their sum.
std::optional<QList<QStringView>> Decouper(QStringView chiffres, const QList<int>& largeurs)
{
    QList<QStringView> groupes;
    qsizetype debut = 0;
    for (const int largeur : largeurs) {
        // Tested before the cut, because sliced() must stay within the text.
        if (debut + largeur > chiffres.size()) return std::nullopt;
        groupes << chiffres.sliced(debut, largeur);
        debut += largeur;
    }
    if (debut != chiffres.size()) return std::nullopt;
    return groupes;
}

int AnneeLaPlusProche(int deuxChiffres, int annee)
{
    // First tries the century of `annee`, then moves by one century if that is more than 50 years
    // off. For 2024, 80 gives 2080, 56 years away, hence 1980; for 1990, 10 gives 1910, hence
    // 2010. At exactly 50 the first try stands: for 2024, 74 gives 2074.
    const int lue = annee - annee % 100 + deuxChiffres;
    if (lue - annee > 50) return lue - 100;
    if (annee - lue > 50) return lue + 100;
    return lue;
}

/// Days, months and years in the order of the pattern.
std::array<QChar, 3> Ordre(QStringView motif)
{
    std::array<QChar, 3> ordre{u'd', u'M', u'y'};
    // Sorts the letters by where each first stands in the pattern. Case matters: months must be a
    // capital "M". A letter that is absent has position -1 and comes first.
    std::ranges::sort(ordre, {}, [motif](QChar partie) { return motif.indexOf(partie); });
    return ordre;
}

} // namespace

std::optional<QDate> LireDateTapee(QStringView texte, QStringView motif, QDate reference, FormeSaisie forme)
{
    bool bords = false;
    std::optional<QList<QStringView>> groupes = Groupes(texte, &bords);
    if (!groupes || groupes->isEmpty()) return std::nullopt;
    const std::array<QChar, 3> ordre = Ordre(motif);
    const auto largeur = [](QChar partie) { return partie == u'y' ? 4 : 2; };

    QList<QChar> parties(ordre.begin(), ordre.end());
    if (groupes->size() == 1) {
        const QStringView chiffres = groupes->front();
        // Eight digits are cut in the pattern's order: for "dd/MM/yyyy", "05032024" gives 05, 03
        // and 2024. Shorter runs are read only in the free form, since more digits could still
        // follow.
        if (chiffres.size() == 8)
            groupes = Decouper(chiffres, {largeur(ordre[0]), largeur(ordre[1]), largeur(ordre[2])});
        else if (forme == FormeSaisie::Libre && chiffres.size() == 6)
            groupes = Decouper(chiffres, {2, 2, 2});
        else if (forme == FormeSaisie::Libre && chiffres.size() == 4)
            groupes = Decouper(chiffres, {2, 2});
        else
            return std::nullopt;
        if (!groupes) return std::nullopt;
    } else if (forme == FormeSaisie::Entiere) {
        // A sign at either end, as in "05/03/2024/", means that the entry is not in its finished
        // form.
        if (groupes->size() != 3 || bords) return std::nullopt;
        for (int i = 0; i < 3; ++i)
            if ((*groupes)[i].size() != largeur(ordre[i])) return std::nullopt;
    }
    // Two groups are a day and a month, in the pattern's order; the year keeps the reference's
    // value set below. This also serves a run of four digits such as "0503".
    if (groupes->size() == 2) parties.removeOne(u'y');
    if (groupes->size() != parties.size()) return std::nullopt;

    int jour = 0, mois = 0, annee = reference.year();
    for (qsizetype i = 0; i < parties.size(); ++i) {
        const QStringView groupe = (*groupes)[i];
        const int valeur = groupe.toInt();
        if (parties[i] == u'y') {
            // A year of one or three digits is refused in both forms.
            if (groupe.size() == 2)
                annee = AnneeLaPlusProche(valeur, reference.year());
            else if (groupe.size() == 4)
                annee = valeur;
            else
                return std::nullopt;
        } else {
            if (groupe.size() > 2) return std::nullopt;
            (parties[i] == u'd' ? jour : mois) = valeur;
        }
    }
    const QDate date(annee, mois, jour);
    // QDate rejects days that do not exist, so "29/02" without a year is refused when the
    // reference year is not a leap year.
    if (!date.isValid() || annee < PremiereAnnee) return std::nullopt;
    return date;
}

std::optional<QTime> LireHeureTapee(QStringView texte, bool avecSecondes, FormeSaisie forme)
{
    bool bords = false;
    std::optional<QList<QStringView>> groupes = Groupes(texte, &bords);
    if (!groupes || groupes->isEmpty() || groupes->size() > 3) return std::nullopt;
    const int attendus = avecSecondes ? 3 : 2;
    if (groupes->size() == 1 && groupes->front().size() > 2) {
        const QStringView chiffres = groupes->front();
        // Cuts the run into pairs: "0830" gives 08 and 30. An odd count leaves a digit over, so
        // Decouper refuses "083".
        groupes = Decouper(chiffres, QList<int>(chiffres.size() / 2, 2));
        if (!groupes || groupes->size() > 3) return std::nullopt;
    }
    if (forme == FormeSaisie::Entiere && (groupes->size() != attendus || bords ||
                                          std::ranges::any_of(*groupes, [](QStringView g) { return g.size() != 2; })))
        return std::nullopt;

    // Groups that were not typed stay 0, so "8" in the free form is 08:00. The limit of three
    // groups above keeps the index within the array.
    std::array<int, 3> valeurs{};
    for (qsizetype i = 0; i < groupes->size(); ++i) {
        if ((*groupes)[i].size() > 2) return std::nullopt;
        valeurs[i] = (*groupes)[i].toInt();
    }
    // A field without seconds shows the minute that they fall in.
    if (!avecSecondes) valeurs[2] = 0;
    const QTime heure(valeurs[0], valeurs[1], valeurs[2]);
    if (!heure.isValid()) return std::nullopt;
    return heure;
}

std::optional<std::chrono::seconds> LireDureeTapee(QStringView texte)
{
    std::optional<QList<QStringView>> groupes = Groupes(texte);
    // Here a lone run must have exactly six digits: "013000" gives 1 h 30 min, or 5400 s.
    if (groupes && groupes->size() == 1) groupes = Decouper(groupes->front(), {2, 2, 2});
    if (!groupes || groupes->size() != 3) return std::nullopt;
    std::array<int, 3> valeurs{};
    for (qsizetype i = 0; i < 3; ++i) {
        if ((*groupes)[i].size() > 2) return std::nullopt;
        valeurs[i] = (*groupes)[i].toInt();
    }
    // Hours need no test of their own, as two digits cannot pass 99.
    if (valeurs[1] > 59 || valeurs[2] > 59) return std::nullopt;
    return std::chrono::hours{valeurs[0]} + std::chrono::minutes{valeurs[1]} + std::chrono::seconds{valeurs[2]};
}
