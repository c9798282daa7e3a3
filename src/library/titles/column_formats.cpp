/*
 * Converts between a title's stored values and the texts of the grid, one rule per kind of column.
 * In the reading direction there are three outcomes: a value, an empty QString that clears the
 * field, and nullopt for a refused entry. Codes are stored bare and upper case, and dashes exist
 * only in the displayed text.
 */
#include "library/titles/column_formats.h"

#include "core/text/text.h"
#include "core/time/dates.h"
#include "core/time/typed_values.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using enum TTypeColumn;

namespace {

constexpr double IntroTimingMax = 60;

/// Puts a code into the blank pattern, around its dashes.
QString Ponctuer(const QString& code, TTypeColumn colonne)
{
    if (VueRognee(code).isEmpty()) return {};
    QString texte = MasqueColonne(colonne)->DefaultValue;
    // The code must fill the places exactly; otherwise the blank pattern is shown. "ABCDE1234567"
    // has 12 characters for 15 places less 3 dashes, and becomes "AB-CDE-12-34567".
    if (code.size() != texte.size() - texte.count(u'-')) return texte;
    auto suivant = code.begin();
    for (QChar& place : texte)
        if (place != u'-') place = *suivant++;
    return texte;
}

// Gives whole seconds, so 3 minutes 20 is stored as 200.
std::optional<TValeurColonne> LireDuree(const QString& texte)
{
    if (texte.trimmed().isEmpty()) return QString();
    const std::optional<std::chrono::seconds> duree = LireDureeTapee(texte);
    if (!duree) return std::nullopt;
    // No length at all is the blank pattern's.
    if (*duree == std::chrono::seconds::zero()) return QString();
    return static_cast<int>(duree->count());
}

std::optional<TValeurColonne> LireCode(QString texte, const QString& forme)
{
    // Dashes go first, so "ab-cde-12-34567" and "ABCDE1234567" are stored alike. The anchored
    // pattern then has to match the whole text.
    texte = Majuscules(texte.remove(u'-'));
    if (!QRegularExpression(QRegularExpression::anchoredPattern(forme)).match(texte).hasMatch()) return std::nullopt;
    return texte;
}

double LireIntroTiming(QString texte)
{
    const double secondes = texte.replace(QLocale().decimalPoint(), u"."_s).toDouble();
    return static_cast<double>(Arrondir(std::clamp(secondes, 0.0, IntroTimingMax) * 10)) / 10;
}

} // namespace

std::optional<TMaskInfos> MasqueColonne(TTypeColumn colonne)
{
    // Every place is optional, so that an entry can always be ended, and the blank pattern entered.
    switch (colonne) {
    case tcISRC: return TMaskInfos{u">aa-nnn-00-00000;_"_s, u"__-___-__-_____"_s};
    case tcCode_Barre: return TMaskInfos{u"0-000000-000000;0"_s, u"0-000000-000000"_s};
    default: return std::nullopt;
    }
}

// The pointer leads into `liste`, so it must not be used after that list is gone.
const TGenre* TrouverCode(const QList<TGenre>& liste, const QString& code)
{
    const auto trouve =
        std::ranges::find_if(liste, [&](const TGenre& choix) { return EgalSansCasse(choix.Code, code); });
    return trouve == liste.end() ? nullptr : &*trouve;
}

const QList<TGenre>& TFormatColonnes::Choix(TTypeColumn colonne) const
{
    // Any column other than tcGenre gets the supports.
    return colonne == tcGenre ? m_genres : m_supports;
}

QString TFormatColonnes::FormaterValeurColonne(const TLigneTitre& ligne, TTypeColumn colonne) const
{
    switch (colonne) {
    case tcTraite:
    case tcInterpretes_Presents: return {};
    // Three significant digits are enough for tenths up to 60.
    case tcIntro_Timing: return QLocale().toString(ligne.Intro_Timing, 'g', 3);
    case tcDuree: return FormaterDuree(std::chrono::seconds{ligne.Duree}, FormeDuree::HorlogeAvecSecondes);
    case tcISRC: return Ponctuer(ligne.ISRC, colonne);
    case tcCode_Barre: return Ponctuer(ligne.Code_Barre, colonne);
    case tcGenre:
    case tcSupport: {
        const QString& code = colonne == tcGenre ? ligne.Genre : ligne.Support;
        if (VueRognee(code).isEmpty()) return {};
        const TGenre* choix = TrouverCode(Choix(colonne), code);
        // A code missing from the list shows the first entry, so the list must not be empty.
        return (choix ? *choix : Choix(colonne).first()).Libelle;
    }
    default:
        TValeurColonne valeur = ValeurColonne(ligne, colonne);
        if (const int* nombre = std::get_if<int>(&valeur)) return QString::number(*nombre);
        // std::get throws for any other type, so a column that holds neither an int nor a QString
        // needs its own case above.
        return std::get<QString>(std::move(valeur));
    }
}

std::optional<TValeurColonne> TFormatColonnes::DeformaterValeurColonne(const QString& texte, TTypeColumn colonne) const
{
    // Has to come before the switch: the bar code's blank pattern is 13 zeros, which LireCode
    // would accept as a code.
    if (const auto masque = MasqueColonne(colonne); masque && texte == masque->DefaultValue) return QString();

    switch (colonne) {
    case tcArtiste_Artiste:
    case tcTitre:
        if (VueRognee(texte).isEmpty()) return std::nullopt;
        return Rogner(texte);
    case tcIntro_Timing: return LireIntroTiming(texte);
    case tcDuree: return LireDuree(texte);
    case tcISRC: return LireCode(texte, u"[A-Z]{2}[A-Z0-9]{3}[0-9]{7}"_s);
    case tcCode_Barre: return LireCode(texte, u"[0-9]{13}"_s);
    // toInt gives 0 for an unreadable text, which becomes 1 here and stays 0 for tcPiste.
    case tcRondelle: return std::max(texte.toInt(), 1);
    case tcPiste: return std::max(texte.toInt(), 0);
    case tcGenre:
    case tcSupport:
        for (const TGenre& choix : Choix(colonne))
            if (EgalSansCasse(VueRognee(choix.Libelle), VueRognee(texte))) return choix.Code;
        return std::nullopt;
    default: return texte;
    }
}
