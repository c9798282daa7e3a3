/*
 * Covers the weekly timetable, from reading and storing ranges to finding the bounds of an
 * occurrence and announcing the next show, and the messages that follow the same kind of schedule.
 * A range is held as minutes of the day, its last minute included, with one range per weekday.
 * Moments are passed in as text, so the real clock plays no part in what is on air. The message
 * tests install a PHP script that writes what it receives to a file, which is then compared.
 */
#include "shows/messages/messages.h"
#include "shows/schedule/shows.h"

#include "core/time/dates.h"
#include "support/language.h"
#include "support/servers/php.h"
#include "support/support.h"
#include "support/test_station.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// The 21st of December 2026 is a Monday.
enum { Lundi, Mardi, Mercredi, Jeudi, Vendredi, Samedi, Dimanche };

struct ScheduleTest : testing::Test, TStationEssai
{
    ScheduleTest() { Emissions.Charger(); }

    // Returns the index of the new show, which is the last in the list. The map allows one range
    // per day, and each has to be accepted.
    int Ajouter(const QString& titre, const std::map<int, QString>& plages)
    {
        Emissions.Ajouter(titre);
        for (const auto& [jour, plage] : plages)
            EXPECT_TRUE(Emissions.Programmer(Emissions.Nombre() - 1, jour, true, plage).Acceptee);
        return Emissions.Nombre() - 1;
    }

    TServiceEmissions Emissions{Contexte};
};

TEST_F(ScheduleTest, RefusesRangesThatDoNotReadOrThatOverlap)
{
    // 8:5 is 8 × 60 + 5 = 485, and 9:30 is 570.
    EXPECT_EQ(LirePlageHoraire(" 8:5 - 9 : 30 "), (TPlageHoraire{485, 570}));
    for (const char* refusee : {"", "8h00 - 9h00", "8 - 9", "8:00", "24:00 - 24:30", "10:60 - 11:00", "11:00 - 10:00"})
        EXPECT_FALSE(LirePlageHoraire(refusee)) << refusee;

    Ajouter("Matin", {{Lundi, "08:00 - 09:00"}});
    // Matin still holds the minute 09:00, so 09:01 is the earliest free start.
    const int suite = Ajouter("Suite", {{Lundi, "09:01 - 10:00"}});
    EXPECT_EQ(Emissions.Programmer(suite, Lundi, true, "09:00 - 10:00").Message,
              u"Horaire non validé : chevauchement avec\r\"Matin\""_s);
    // A refusal clears the range that the day had before, leaving it ticked with -1 for both ends.
    EXPECT_EQ(Emissions.Element(suite).Jour[Lundi], (TProgrammation{true, -1, -1}));
    // An unticked day may overlap. So may a range of one minute, as on the next line, without
    // replacing Matin as the current show.
    EXPECT_TRUE(Emissions.Programmer(suite, Lundi, false, "09:00 - 10:00").Acceptee);
    EXPECT_TRUE(Emissions.Programmer(suite, Lundi, true, "08:30 - 08:30").Acceptee);
    EXPECT_EQ(Emissions.EmissionEnCours(Le("2026-12-21 08:30:00"))->Titre, "Matin");
}

TEST_F(ScheduleTest, StoresPendingRangesAndLeavesTheRecordingColumnsAlone)
{
    Ajouter("L'aube", {{Lundi, "08:00 - 09:59"}});
    Emissions.DefinirCaptation(1, {.Enregistrer = true, .Nom = "aube", .Source = 1});
    Emissions.Enregistrer();

    // Each day is stored as ticked*start$end: 08:00 is 480 and 09:59 is 599, and a day without a
    // range holds -1 twice.
    EXPECT_THAT(Lignes("SELECT message, substr(parametres, 1, 18), enregistrement, source_titrage FROM emissions"),
                ElementsAre("L'aube|1*480$599|0*-1$-1||1|-1"));
    TServiceEmissions relues{Contexte};
    relues.Charger();
    EXPECT_EQ(relues.Liste().at(0).Jour, Emissions.Liste()[0].Jour);
    EXPECT_EQ(relues.Liste()[0].Source, 1);

    // Without its table the deletion throws, and the list must then still hold the show.
    Base.Execute("DROP TABLE emissions");
    EXPECT_THROW(Emissions.Supprimer(0), ESqlite);
    EXPECT_EQ(Emissions.Nombre(), 1);
}

TEST_F(ScheduleTest, AnOccurrenceRunsThroughMidnightOnlyWhereRangesMeet)
{
    const auto bornes = [&](int index, const char* date) {
        return std::pair(DebutOccurrence(Emissions.Element(index).Jour, Le(date)),
                         FinOccurrence(Emissions.Element(index).Jour, Le(date)));
    };
    const int nuit = Ajouter("Nuit", {{Dimanche, "23:00 - 23:59"}, {Lundi, "00:00 - 01:00"}});
    for (const char* date : {"2026-12-20 23:30:00", "2026-12-21 00:30:00"})
        EXPECT_EQ(bornes(nuit, date), std::pair(Le("2026-12-20 23:00:00"), Le("2026-12-21 01:00:59")));

    // Wednesday ends at 06:00 and Friday starts at 20:00, so neither meets Thursday at midnight
    // and Thursday stands alone.
    const int coupee = Ajouter("Coupée", {{Mardi, "22:00 - 23:59"},
                                          {Mercredi, "00:00 - 06:00"},
                                          {Jeudi, "00:00 - 23:59"},
                                          {Vendredi, "20:00 - 23:59"},
                                          {Samedi, "00:00 - 02:00"}});
    EXPECT_EQ(bornes(coupee, "2026-12-24 12:00:00"), std::pair(Le("2026-12-24"), Le("2026-12-24 23:59:59")));

    TProgrammation7Jours toujours;
    // When the ranges meet all week long the search still has to stop: it goes six days each way,
    // from the 21st to the 15th and to the 27th.
    toujours.fill({true, 0, 1439});
    EXPECT_EQ(DebutOccurrence(toujours, Le("2026-12-21 12:00:00")), Le("2026-12-15"));
    EXPECT_EQ(FinOccurrence(toujours, Le("2026-12-21 12:00:00")), Le("2026-12-27 23:59:59"));
}

TEST_F(ScheduleTest, AnnouncesTheNextShowAndListsTheWeek)
{
    EXPECT_EQ(Emissions.Prochain(Le("2026-12-21")).Valeur, "(Aucune)");
    EXPECT_EQ(Emissions.ProchaineEmissionEntier(Le("2026-12-21")).Debut, -1);

    Ajouter("Flash", {{Lundi, "21:00 - 21:00"}});
    Ajouter("Soir", {{Lundi, "20:00 - 21:59"}});
    Ajouter("Tard", {{Lundi, "22:00 - 22:30"}});
    EXPECT_EQ(Emissions.Prochain(Le("2026-12-21 19:00:00")).Heure, u"Prochaine émission aujourd'hui à 20:00 :"_s);
    // Monday's shows have all started by 22:10, so the search wraps round to the next Monday.
    EXPECT_EQ(Emissions.Prochain(Le("2026-12-21 22:10:00")).Heure, u"Prochaine émission lundi à 20:00 :"_s);
    {
        const TLangueEssai anglais("English");
        EXPECT_EQ(Emissions.Prochain(Le("2026-12-21 22:10:00")).Heure, u"Next show Monday at 20:00:"_s);
    }

    // The one-minute Flash at 21:00 is passed over in favour of Tard. The length counts both end
    // minutes: 22:00 to 22:30 makes 31.
    const TProchainEvenementEntier suivante = Emissions.ProchaineEmissionEntier(Le("2026-12-21 20:10:42"));
    EXPECT_EQ(std::tie(suivante.Valeur, suivante.Debut, suivante.Duree),
              std::tuple(u"Tard"_s, LocalVersUTC(Le("2026-12-21 22:00:00")), 31));
    EXPECT_THAT(Emissions.Semaine().toStdString(),
                testing::StartsWith("Lundi\n-----\n20:00 - 20:59 : Soir\n21:00 - 21:00 : Flash\n21:01 - 21:59 : Soir\n"
                                    "22:00 - 22:30 : Tard\n\nMardi\n-----\n(Aucune)\n"));
}

TEST_F(ScheduleTest, ReportsTheDaysWhoseAdFreeHoursChanged)
{
    std::vector<int> masques;
    QObject::connect(&Emissions, &TServiceEmissions::HeuresSansPubliciteChangees,
                     [&](int masque) { masques.push_back(masque); });

    // The signal carries one bit per day, Monday being 1 and Friday 16. Turning the option on
    // gives 17, moving Friday's end gives 16 and the deletion gives 17; renaming and saving give
    // none.
    const int messe = Ajouter("Messe", {{Lundi, "10:00 - 11:00"}, {Vendredi, "10:00 - 11:00"}});
    Emissions.DefinirOptions(messe, true, {});
    Emissions.Renommer(messe, "Office");
    Emissions.Programmer(messe, Vendredi, true, "10:00 - 11:30");
    Emissions.Enregistrer();
    Emissions.Supprimer(messe);
    EXPECT_THAT(masques, ElementsAre(17, 16, 17));
}

TEST_F(ScheduleTest, PostsEachMessageOnceAndNoSoonerThanElevenSecondsApart)
{
    TServeurPhp site;
    TServiceMessages messages{Contexte};
    messages.Charger();
    // The script's placeholder is replaced by a line that appends each message between brackets;
    // its closing // comments out whatever follows on that line.
    messages.Reglages.URL.Definir(
        site.Installer("phpmessages.php", "clé",
                       {{"// Your code goes here.", "file_put_contents('recus', \"[$message]\", FILE_APPEND); //"}}));
    messages.Reglages.Defaut.Definir(" Bonjour ");
    messages.Reglages.Actif.Definir(true);
    messages.Ajouter("Météo & trafic");
    messages.Programmer(0, Lundi, true, "10:00 - 10:29");

    // Posting goes on after Battre returns, so the file is read once nothing is being sent.
    const auto recusA = [&](const char* date) {
        messages.Battre(Le(date));
        EXPECT_TRUE(Attendre([&] { return !messages.EnvoiEnCours(); }));
        return ContenuDe(site.Fichier("recus"));
    };
    // A post with the wrong key leaves nothing in the file, and the message is tried again once
    // the key is right.
    Contexte.Radio.CleScripts.Definir("fausse");
    EXPECT_EQ(recusA("2026-12-21 09:59:00"), "");
    Contexte.Radio.CleScripts.Definir("clé");
    EXPECT_EQ(recusA("2026-12-21 09:59:55"), "[Bonjour]");
    // 10:00:05 is ten seconds after the last post, so the new message waits; 10:00:06 makes
    // eleven.
    EXPECT_EQ(recusA("2026-12-21 10:00:05"), "[Bonjour]");
    EXPECT_EQ(recusA("2026-12-21 10:00:06"), "[Bonjour][Météo & trafic]");
    EXPECT_EQ(recusA("2026-12-21 10:01:00"), "[Bonjour][Météo & trafic]");
    messages.Reglages.Actif.Definir(false);
    EXPECT_EQ(recusA("2026-12-21 10:01:01"), "[Bonjour][Météo & trafic][]");
    EXPECT_EQ(site.Avertissements(), "");
}

TEST_F(ScheduleTest, ThePostedMessageLosesOnlyItsCarriageReturns)
{
    TServeurPhp site;
    TServiceMessages messages{Contexte};
    messages.Charger();
    messages.Reglages.URL.Definir(site.Installer(
        "phpmessages.php", "clé", {{"// Your code goes here.", "file_put_contents('recus', \"[$message]\"); //"}}));
    Contexte.Radio.CleScripts.Definir("clé");
    // The backslash followed by n is two characters and has to arrive as such, like the
    // backslashes before the quotes; the real line break loses its carriage return alone.
    messages.Reglages.Defaut.Definir(u"Appelez\r\nC:\\Sons\\n \\\"l'été\\\""_s);
    messages.Reglages.Actif.Definir(true);

    messages.Battre(Le("2026-12-21 09:59:00"));
    EXPECT_TRUE(Attendre([&] { return !messages.EnvoiEnCours(); }));
    EXPECT_EQ(ContenuDe(site.Fichier("recus")), "[Appelez\nC:\\Sons\\n \\\"l'été\\\"]");
    EXPECT_EQ(site.Avertissements(), "");
}

} // namespace
