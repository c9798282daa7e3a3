#include "core/files/file_names.h"
#include "core/language/texts.h"
#include "core/time/date_pattern.h"
#include "core/time/dates.h"
#include "core/time/typed_values.h"
#include "core/time/week.h"
#include "support/language.h"
#include "support/support.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct Dates : testing::Test
{
    Dates() { QLocale::setDefault(QLocale::French); }
    ~Dates() override { QLocale::setDefault(Region); }

    const QLocale Region;
    const TDateTime Lundi = Le("2026-12-21 13:05:09");
};

} // namespace

TEST_F(Dates, Patterns)
{
    const std::pair<QString, QString> cas[] = {
        {u"YYYY-mm-dd hh:mm:ss.zzz"_s, u"2026-12-21 13:05:09.000"_s},
        {u"h'h'm m yy"_s, u"13h5 12 26"_s},
        {u"dddd d mmmm \"days\""_s, u"lundi 21 décembre days"_s},
        {u"hh:nn AM/PM a/p"_s, u"01:05 PM p"_s},
        {u"d 'open"_s, u"21 open"_s},
        {u""_s, u"21/12/2026 13:05:09"_s},
    };
    for (const auto& [modele, attendu] : cas)
        EXPECT_EQ(FormaterSelonModele(Lundi, modele), attendu);
    EXPECT_EQ(FormaterSelonModele(DebutJour(Lundi), u"c"), u"21/12/2026"_s);
    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(FormaterSelonModele(Lundi, u"dd/mm"), u"21.12"_s);
}

TEST_F(Dates, InTheCurrentLanguage)
{
    EXPECT_EQ(FormaterDate(Lundi, {.Heure = u" - hh:mm"_s, .AvecJour = true}), u"Lundi 21/12/2026 - 13:05"_s);
    EXPECT_EQ(FormaterDate(Lundi, {.Court = true}), u"21/12"_s);
    EXPECT_EQ(FormaterDate(Lundi, {.Court = true, .AnneeSiDifferente = true}, Lundi), u"21/12"_s);
    EXPECT_EQ(FormaterDate(Lundi, {.Court = true, .AnneeSiDifferente = true}, Le("2027-01-01")), u"21/12/26"_s);
    EXPECT_EQ(FormaterDate(Lundi, {.AnneeSiDifferente = true}, Lundi), u"21/12"_s);
    EXPECT_EQ(FormaterTexteDate(Lundi, u"Audience du %dddd DD mmmm YYYY% !"_s),
              u"Audience du lundi 21 décembre 2026 !"_s);
}

TEST_F(Dates, ADayOrAMonthInASentenceTakesTheCaseOfItsLanguage)
{
    const TDateTime mercredi = Le("2026-12-30 10:00:00");
    const struct
    {
        QString Langue;
        QString Courbe, Jour;
    } cas[] = {
        {LangueFrancaise, u"Audience du mercredi 30 décembre 2026"_s, u"mercredi"_s},
        {u"English"_s, u"Audience on Wednesday, December 30, 2026"_s, u"Wednesday"_s},
        {u"Español"_s, u"Audiencia del miércoles 30 diciembre 2026"_s, u"miércoles"_s},
    };
    for (const auto& [langue, courbe, jour] : cas) {
        const TLangueEssai essai(langue);
        EXPECT_EQ(FormaterTexteDate(mercredi, ModeleAudienceDu()), courbe);
        EXPECT_EQ(DansLaPhrase(NomJour(IndexJour(mercredi))), jour);
    }
}

TEST_F(Dates, InFileNames)
{
    EXPECT_EQ(NomFichierDate(uR"(Emission \yyyy-mm-dd\)"_s, Lundi, u"MP3"_s), u"Emission 2026-12-21.mp3"_s);
    EXPECT_EQ(NomFichierDate(uR"(\dd\\mm\ a/\b)"_s, Lundi), u"2112 ab"_s);
    EXPECT_EQ(NomFichierDate(uR"(\yyyy/mm\/a)"_s, Lundi, {}, CaracteresRetires::BarreSeule), u"2026/12/a"_s);
    EXPECT_EQ(NettoyerNomFichier(u" a:b*c?\td/ "_s), u"abcd"_s);
}

TEST_F(Dates, Durations)
{
    using enum FormeDuree;
    EXPECT_EQ(FormaterDuree(100h + 59s, Horloge), u"100:00"_s);
    EXPECT_EQ(FormaterDuree(3725s, HorlogeAvecSecondes), u"01:02:05"_s);
    EXPECT_EQ(FormaterDuree(24h + 1s, UnitesAvecSecondes), u"1j 00h 00' 01\""_s);
    EXPECT_EQ(FormaterDuree(0s, UnitesAvecSecondes), u"0\""_s);
    EXPECT_EQ(FormaterDuree(3725s, Unites), u"1h 02'"_s);
    EXPECT_EQ(FormaterDuree(59s, Unites), QString());
}

TEST(Week, StoredForms)
{
    EXPECT_EQ(JoursVersMasque({true, false, false, false, false, false, true}), 65);
    for (const auto& [stocke, lu] : {std::pair{42, 42}, {128, 127}, {-1, 0}})
        EXPECT_EQ(JoursVersMasque(MasqueVersJours(stocke)), lu);
    EXPECT_EQ(ProgrammationVersTexte(TexteVersProgrammation(u"1*480$600|0*x$5|1*7$")),
              u"1*480$600|0*-1$5|1*7$-1|"_s + u"0*-1$-1|"_s.repeated(4));
}

TEST(TypedValues, ReadDatesAndTimesAsPeopleWriteThem)
{
    using enum FormeSaisie;
    const QDate reference(2027, 2, 10);
    // Typed in the order of the pattern; nothing is a whole date while a digit could still change it.
    for (const auto& [texte, motif, forme, attendue] :
         {std::tuple{u"01/02/2028"_s, u"dd/MM/yyyy"_s, Entiere, QDate(2028, 2, 1)},
          {"1/2/2028", "dd/MM/yyyy", Entiere, QDate()},
          {"1/2/2028", "dd/MM/yyyy", Libre, QDate(2028, 2, 1)},
          {"01022028", "dd/MM/yyyy", Entiere, QDate(2028, 2, 1)},
          {"010228", "dd/MM/yyyy", Libre, QDate(2028, 2, 1)},
          {"1-2-99", "dd/MM/yyyy", Libre, QDate(1999, 2, 1)},
          {"1.2.76", "dd/MM/yyyy", Libre, QDate(2076, 2, 1)},
          {"1/2", "dd/MM/yyyy", Libre, QDate(2027, 2, 1)},
          {"2028/2/1", "yyyy/MM/dd", Libre, QDate(2028, 2, 1)},
          {"2/1", "yyyy/MM/dd", Libre, QDate(2027, 2, 1)},
          {"29/02/2027", "dd/MM/yyyy", Libre, QDate()},
          {"31/12/1969", "dd/MM/yyyy", Libre, QDate()},
          {"1/2/202", "dd/MM/yyyy", Libre, QDate()},
          {"1er/2/2028", "dd/MM/yyyy", Libre, QDate()},
          {"1/2/3/4", "dd/MM/yyyy", Libre, QDate()}})
        EXPECT_EQ(LireDateTapee(texte, motif, reference, forme).value_or(QDate()), attendue) << texte.toStdString();

    for (const auto& [texte, secondes, forme, attendue] : {std::tuple{u"10:30:15"_s, true, Entiere, QTime(10, 30, 15)},
                                                           {"10:30:1", true, Entiere, QTime()},
                                                           {"10:30", true, Entiere, QTime()},
                                                           {"10:30", true, Libre, QTime(10, 30)},
                                                           {"1:2:5", true, Libre, QTime(1, 2, 5)},
                                                           {"7", false, Libre, QTime(7, 0)},
                                                           {"1030", false, Entiere, QTime(10, 30)},
                                                           {"10:30:15", false, Libre, QTime(10, 30)},
                                                           {"24:00", false, Libre, QTime()},
                                                           {"10:60", false, Libre, QTime()}})
        EXPECT_EQ(LireHeureTapee(texte, secondes, forme).value_or(QTime()), attendue) << texte.toStdString();

    for (const auto& [texte, attendue] : {std::pair{u"1:2:5"_s, std::optional(3725s)},
                                          {"010205", 3725s},
                                          {"99:59:59", 359999s},
                                          {"00:61:00", std::nullopt},
                                          {"1:2", std::nullopt},
                                          {"100:00:00", std::nullopt}})
        EXPECT_EQ(LireDureeTapee(texte), attendue) << texte.toStdString();
}
