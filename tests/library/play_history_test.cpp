/*
 * Feeds titles to the history service at chosen times and reads back the rows it stored, in the
 * order they were written. Updates may reach the database later, so checks wait until
 * EcritureEnCours() turns false before they look. A title is stored again when another title came
 * between, or when ten real minutes have passed since it started; nine are not enough. An empty
 * title stores a separator, which ends the play. The last tests make the database refuse rows, or
 * fill the reserve file by hand, and follow the held plays into the next service that loads.
 */
#include "library/history/play_history.h"

#include "core/files/files.h"
#include "library/history/history_maintenance.h"
#include "shows/schedule/shows.h"
#include "support/support.h"
#include "support/test_station.h"

#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// Emissions is declared ahead of Historique because Historique is constructed from it. Members are
// built in declaration order and destroyed in reverse, so the shows exist for as long as the
// history does.
struct PlayHistoryTest : testing::Test, TStationEssai
{
    PlayHistoryTest()
    {
        Emissions.Charger();
        Historique.Charger();
    }

    /// "artist|title" of each row, "|" for a separator.
    QStringList Passages()
    {
        // Rows are sorted by id and not by date, so the result gives the order of writing even
        // when dates go backwards. The LEFT JOINs keep separators, which have no title to join.
        EXPECT_TRUE(Attendre([&] { return !Historique.EcritureEnCours(); }));
        return Lignes(
            "SELECT artiste, titre FROM diffusion_historique H LEFT JOIN diffusion_playlist_titres T ON T.id = "
            "titre_id LEFT JOIN diffusion_playlist_artistes A ON A.id = artiste_id ORDER BY H.id");
    }

    void Jouer(const QString& titre, std::chrono::seconds apres)
    {
        Historique.MettreAJourHistorique(titre, Midi + apres);
    }

    // Jouer() counts its offsets from here. The archive test also depends on the date, a
    // Wednesday, and the show test on the hour.
    const TDateTime Midi = Le("2026-12-23 12:00:00");
    TServiceEmissions Emissions{Contexte};
    TServiceHistorique Historique{Contexte, Emissions};
};

TEST_F(PlayHistoryTest, RecordsPlaysButNeitherRepeatsNorDoubleSeparators)
{
    QStringList crees;
    QObject::connect(&Historique, &TServiceHistorique::TitreCree,
                     [&](const TNouveauTitre& titre) { crees << titre.Titre; });
    Historique.Auditeurs = [] { return 42; };

    // The second empty title adds no row, as a separator is already the newest. At 600 s the title
    // is ten minutes old and is stored again; at 601 s it is still the current play. The jingle
    // has no " - ", so its artist becomes "*", and its text stops at the line break. At 620 s "A -
    // Un" started only 20 s ago but is stored, because the jingle came between. The 300 letters
    // are cut to 255.
    Jouer("A - Un", 0s);
    Jouer("", 10s);
    Jouer("", 20s);
    Jouer("A - Un", 600s);
    Jouer("A - Un", 601s);
    Jouer("Jingle\r\nsuite", 610s);
    Jouer("A - Un", 620s);
    Jouer("A - " + QString(300, u'x'), 630s);

    EXPECT_THAT(Passages(), ElementsAre("A|Un", "|", "A|Un", "*|Jingle", "A|Un", "A|" + QString(255, u'x')));
    // A title is announced when it is first met, so "Un" appears once for its three plays.
    EXPECT_THAT(crees, ElementsAre("Un", "Jingle", QString(255, u'x')));
    // DISTINCT leaves a single value only if separators carry the audience count as well as
    // titles.
    EXPECT_THAT(Lignes("SELECT DISTINCT auditeurs FROM diffusion_historique"), ElementsAre("42"));
}

TEST_F(PlayHistoryTest, TheNewestRowIsTheLastOneWrittenWhenTheClocksGoBack)
{
    // After the clock goes back from 12:59:50 to 12:01, the separator still has the latest date.
    // Were the newest row chosen by date, "B - Après" at 12:02 would not be seen as still playing,
    // and the empty title at 12:03 would look like a doubled separator.
    Jouer("A - Avant", 59min);
    Jouer("", 59min + 50s);
    Jouer("B - Après", 1min);
    Jouer("B - Après", 2min);
    Jouer("", 3min);
    EXPECT_THAT(Passages(), ElementsAre("A|Avant", "|", u"B|Après"_s, "|"));
}

TEST_F(PlayHistoryTest, ARepeatIsJudgedInRealTimeOnTheNightsTheClockChanges)
{
    const TFuseauEssai paris{"Europe/Paris"};
    // Each night: a title, a separator, then the same title nine real minutes after the first.
    const std::array<const char*, 3> nuits[] = {
        {"2027-03-28 01:55:00", "2027-03-28 01:57:00", "2027-03-28 03:04:00"},
        {"2027-10-31 02:55:00", "2027-10-31 02:57:00", "2027-10-31 02:04:00"},
    };
    // In spring 02:00 becomes 03:00, so 01:55 to 03:04 reads as 69 minutes; in autumn 02:55 to
    // 02:04 reads as 51 minutes backwards. Both are nine real minutes, so the title must not be
    // stored a second time.
    for (const auto& [titre, separateur, neuf] : nuits) {
        SCOPED_TRACE(titre);
        Base.Execute("DELETE FROM diffusion_historique");
        Historique.MettreAJourHistorique(u"A - Un"_s, Le(titre));
        Historique.MettreAJourHistorique({}, Le(separateur));
        Historique.MettreAJourHistorique(u"A - Un"_s, Le(neuf));
        EXPECT_THAT(Passages(), ElementsAre("A|Un", "|"));
    }
}

TEST_F(PlayHistoryTest, ATitleBackAnHourLaterAcrossTheAutumnChangeIsRecordedAgain)
{
    const TFuseauEssai paris{"Europe/Paris"};
    // The night of 31 October 2027. "X 02:56" puts "G - X" on air, "- 02:57" an empty title, "show 02:57" the start of
    // a show; "~" is the clock going back from 03:00 to 02:00, after which the system clock puts the readings of the
    // repeated hour on their second pass; "start" is a station started again after it stopped.
    const struct
    {
        const char* Cas;
        const char* Nuit;
        QStringList Historique;
    } cas[] = {
        {"63 real minutes, silence before the change",
         "X 02:56, - 02:57, ~, X 02:59:20, Y 03:02",
         {"G|X", "|", "G|X", "G|Y"}},
        {"63 real minutes, silence after the change", "X 02:56, ~, - 02:05, X 02:59:20", {"G|X", "|", "G|X"}},
        {"50 real minutes", "X 02:40, - 02:41, ~, X 02:30", {"G|X", "|", "G|X"}},
        {"70 real minutes, back after the repeated hour", "X 02:50, - 02:51, ~, X 03:00", {"G|X", "|", "G|X"}},
        {"the same reading an hour later", "X 02:58, - 02:59, ~, X 02:58", {"G|X", "|", "G|X"}},
        {"a show not recorded title by title", "X 02:56, show 02:57, ~, X 02:59:20", {"G|X", "|", "G|X"}},
        {"the station stopped", "X 02:56, - 02:57, ~, start, X 02:59:20", {"G|X", "|", "G|X"}},
        {"6 real minutes across the change", "X 02:58, - 02:59, ~, X 02:04", {"G|X", "|"}},
        {"3 real minutes on the first pass", "X 02:56, - 02:57, X 02:59:20", {"G|X", "|"}},
        {"3 real minutes on the second pass",
         "B 02:58, ~, C 02:10, X 02:56, - 02:57, X 02:59:20",
         {"G|B", "G|C", "G|X", "|"}},
        {"3 real minutes on the second pass, the station stopped",
         "B 02:58, ~, C 02:10, X 02:56, - 02:57, start, X 02:59:20",
         {"G|B", "G|C", "G|X", "|"}},
    };
    for (const auto& [nom, nuit, attendu] : cas) {
        SCOPED_TRACE(nom);
        Base.Execute("DELETE FROM diffusion_historique");
        // Each case gets its own service once the table is empty, so the last play of the case
        // before cannot pass for a repeat.
        auto historique = std::make_unique<TServiceHistorique>(Contexte, Emissions);
        historique->Charger();
        bool secondPassage = false;
        for (const QString& etape : QString(nuit).split(u", "_s)) {
            const QString quoi = etape.section(u' ', 0, 0);
            if (quoi == u"~") {
                secondPassage = true;
                continue;
            }
            if (quoi == u"start") {
                // The writes must be finished before the service is replaced, since the next one
                // has to learn of the earlier play from what was stored. The old service is
                // destroyed by the assignment, so Charger() runs when only the new one of the two
                // is left.
                ASSERT_TRUE(Attendre([&] { return !historique->EcritureEnCours(); }));
                historique = std::make_unique<TServiceHistorique>(Contexte, Emissions);
                historique->Charger();
                continue;
            }
            const TDateTime heure = Le(qPrintable("2027-10-31 " + etape.section(u' ', 1)));
            const TInstants instants = InstantsDe(heure);
            // A reading in the repeated hour stands for two instants, and "~" selects the second.
            // A reading such as 03:02 occurs once and falls back on Premier. X at 02:56 and, after
            // "~", at 02:59:20 are thus 60 min + 3 min 20 s apart; X at 02:40 and then 02:30 are
            // 60 - 10 = 50 minutes apart.
            const qint64 horloge = secondPassage ? instants.Second.value_or(instants.Premier) : instants.Premier;
            // Set before the update, which passes only the ambiguous reading. The value is
            // captured by copy because horloge ends with this step while the callback stays in the
            // service.
            historique->HorlogeSysteme = [horloge] { return horloge; };
            if (quoi == u"show")
                historique->MarquerDebutEmission(heure);
            else
                historique->MettreAJourHistorique(quoi == u"-" ? QString() : u"G - "_s + quoi, heure);
        }
        ASSERT_TRUE(Attendre([&] { return !historique->EcritureEnCours(); }));
        EXPECT_EQ(Passages(), attendu);
    }
}

TEST_F(PlayHistoryTest, ShowsAndQuittingEndThePlayAndAnImportOnlyDelaysIt)
{
    Jouer("A - Un", 0s);
    // A show that starts 59 s after the title leaves the play open; one that starts at 60 s ends
    // it with a separator.
    Historique.MarquerDebutEmission(Midi + 59s);
    EXPECT_THAT(Passages(), ElementsAre("A|Un"));
    Historique.MarquerDebutEmission(Midi + 60s);

    Historique.DefinirImportationEnCours(true);
    // While the import runs the title is held back, not dropped: it appears in the final list,
    // after the separator.
    Jouer("A - Importation", 2min);
    EXPECT_THAT(Passages(), ElementsAre("A|Un", "|"));
    Historique.DefinirImportationEnCours(false);

    Emissions.Ajouter("Direct");
    // The show covers 13:00 to 13:59. With IgnorerEmissions set, the title at 12:59 is stored,
    // while the one at 13:01 gives only a separator that ends the play before it.
    Emissions.Programmer(0, IndexJour(Midi), true, "13:00 - 13:59");
    Historique.Reglages.IgnorerEmissions.Definir(true);
    Jouer("A - Deux", 59min);
    Jouer("A - Pendant", 61min);
    Historique.MettreAJourHistorique("A - Trois", DebutJour(Maintenant()));
    // Stopping the service adds the last separator, so the final play does not stay open.
    Historique.Arreter();
    EXPECT_THAT(Passages(), ElementsAre("A|Un", "|", "A|Importation", "A|Deux", "|", "A|Trois", "|"));
}

TEST_F(PlayHistoryTest, ArchivesPlaysInTheFileOfTheirPeriod)
{
    Historique.Reglages.DossierArchives.Definir(Dossier.path());
    // 23 December 2026 is a Wednesday: the weekly file takes the date of its Monday, the 21st, and
    // the monthly one the first of the month.
    const std::pair<FrequenceArchivage, QString> fichiers[] = {{FrequenceArchivage::Jour, "Tarvolen 23-12-2026.log"},
                                                               {FrequenceArchivage::Semaine, "Tarvolen 21-12-2026.log"},
                                                               {FrequenceArchivage::Mois, "Tarvolen 01-12-2026.log"}};
    for (const auto& [frequence, fichier] : fichiers) {
        Historique.Reglages.Frequence.Definir(frequence);
        Jouer("Zoé - Un", 0s);
        Jouer("", 1s);
        Jouer("Bob - Deux", 2s);
        // Called only for its wait, so that the file is read after the writes. The separator
        // between the two plays is not archived, and "é" is the single Latin-1 byte E9.
        Passages();
        EXPECT_EQ(ContenuDe(Dossier.filePath(fichier)), "1798027200\t23/12/2026 - 12:00:00\tZo\xE9\tUn\r\n"
                                                        "1798027202\t23/12/2026 - 12:00:02\tBob\tDeux\r\n");
    }
}

TEST_F(PlayHistoryTest, PlaysRecordedWhileRenumberingKeepTheirOrder)
{
    constexpr int Nombre = 60;
    QStringList joues;
    {
        // Each round pushes the newest row 1000 ids up and then closes the gap. The stop is tested
        // only between rounds, so the thread ends after a renumbering and not with the gap still
        // open.
        const std::jthread entretien([&](const std::stop_token& arret) {
            while (!arret.stop_requested()) {
                Base.Execute("UPDATE diffusion_historique SET id = id + 1000 WHERE id = (SELECT MAX(id) FROM "
                             "diffusion_historique)");
                RenumeroterHistorique(Base);
            }
        });
        for (int rang = 0; rang < Nombre; ++rang) {
            Jouer(QString::number(rang), 1s * rang);
            joues << "*|" + QString::number(rang);
        }
        // Waits inside the block so that the plays are written while the other thread is still
        // renumbering. Leaving the block stops and joins that thread.
        ASSERT_TRUE(Attendre([&] { return !Historique.EcritureEnCours(); }));
    }
    // Read once the rows stand still: a scan of the shared connection reads a row twice when another thread
    // moves it past the scan.
    EXPECT_EQ(Passages(), joues);
    // Play n was given the date Midi + n seconds and must end with id n + 1. The count reaches 60
    // only if the ids run from 1 without a gap and in playing order.
    EXPECT_EQ(Base.Entier("SELECT COUNT(*) FROM diffusion_historique WHERE date = ? + id - 1", Midi), Nombre);
}

TEST_F(PlayHistoryTest, PlaysThatCannotBeWrittenWarnOnceAndAreKeptUntilTheyCan)
{
    int avertissements = 0;
    QObject::connect(&Historique, &TService::Avertir, [&] { ++avertissements; });
    // The trigger makes each insert fail while reads and deletes still work, as a database that
    // refuses new rows would.
    Base.Execute("CREATE TRIGGER plein BEFORE INSERT ON diffusion_historique BEGIN SELECT RAISE(FAIL, 'plein'); END");
    Jouer("A - Un", 0s);
    Jouer("", 1s);
    Jouer("A - Deux", 2s);
    for (int battement = 0; battement < 5; ++battement) {
        Historique.Battre(Midi + 1h);
        EXPECT_THAT(Passages(), ElementsAre());
    }

    Base.Execute("DROP TRIGGER plein");
    Historique.Battre(Midi + 1h);
    EXPECT_THAT(Passages(), ElementsAre("A|Un", "|", "A|Deux"));
    // The plays keep the time at which they aired: the latest is 2 s after noon, although they are
    // written by a Battre() that was given 13:00.
    EXPECT_EQ(Base.Entier("SELECT MAX(date) - ? FROM diffusion_historique", Midi), 2);
    EXPECT_EQ(avertissements, 1);
}

TEST_F(PlayHistoryTest, PlaysThatTheDatabaseRefusesAreKeptThroughTheQuitForTheNextStart)
{
    const QString reserve = Dossier.filePath("Tarvolen.plays");
    const struct
    {
        const char* Cas;
        bool ReserveRefusee;
        // Four entries are at stake: the two titles, the separator between them and the one that
        // Arreter() adds. They are either all kept or all lost.
        qsizetype Gardes, Perdus;
        QStringList Ensuite;
    } cas[] = {
        {"kept", false, 4, 0, {"A|Un", "|", "A|Deux", "|"}},
        {"the reserve refuses them too", true, 0, 4, {}},
    };
    for (const auto& [nom, refusee, gardes, perdus, ensuite] : cas) {
        SCOPED_TRACE(nom);
        Base.Execute("DELETE FROM diffusion_historique");
        TServiceHistorique historique{Contexte, Emissions};
        historique.Charger();
        ASSERT_TRUE(Attendre([&] { return !historique.EcritureEnCours(); }));
        if (refusee) {
            // Loading has left a reserve file, so the removal must succeed. A directory of the
            // same name then prevents a file from being opened there.
            ASSERT_TRUE(QFile::remove(reserve));
            ASSERT_TRUE(QDir().mkdir(reserve));
        }
        Base.Execute(
            "CREATE TRIGGER plein BEFORE INSERT ON diffusion_historique BEGIN SELECT RAISE(FAIL, 'plein'); END");
        historique.MettreAJourHistorique("A - Un", Midi);
        historique.MettreAJourHistorique("", Midi + 1s);
        historique.MettreAJourHistorique("A - Deux", Midi + 2s);
        historique.Arreter();
        ASSERT_TRUE(Attendre([&] { return !historique.EcritureEnCours(); }));
        const auto nonEcrits = historique.PassagesNonEcrits();
        EXPECT_EQ(nonEcrits.Gardes, gardes);
        EXPECT_EQ(nonEcrits.Perdus, perdus);
        // A reason is given only when plays were lost; plays kept in the reserve come without one.
        EXPECT_EQ(nonEcrits.Raison.isEmpty(), !refusee);
        Base.Execute("DROP TRIGGER plein");
        if (refusee) {
            ASSERT_TRUE(QDir().rmdir(reserve));
        }

        // Written once: the reserve forgets them as the database takes them.
        for (int demarrage = 0; demarrage < 2; ++demarrage) {
            TServiceHistorique suivant{Contexte, Emissions};
            suivant.Charger();
            ASSERT_TRUE(Attendre([&] { return !suivant.EcritureEnCours(); }));
        }
        EXPECT_EQ(Passages(), ensuite);
    }
    // The reserve holds its full size even when it has no plays left, and it is there again after
    // the case that replaced it with a directory.
    EXPECT_EQ(QFileInfo(reserve).size(), TReservePassages::Taille);
}

TEST_F(PlayHistoryTest, AKeptLineWhoseDateTheHistoryCannotHoldIsLeftOutAndCounted)
{
    const QByteArray midi = QByteArray::number(DateVersUnix(Midi));
    // The fixture's service uses the same station, so it must have finished writing before the
    // file is replaced.
    ASSERT_TRUE(Attendre([&] { return !Historique.EcritureEnCours(); }));
    // 253402300799 is the last second of the year 9999 in UTC and is accepted; one second more is
    // refused. Zero and negative dates are refused too. That leaves out four lines, the S line
    // among them, and keeps two.
    EcrireFichier(Dossier.filePath("Tarvolen.plays"), "Tarvolen plays 1\n"
                                                      "P\t-5\t\tA\tAvant 1970\n"
                                                      "P\t0\t\tA\tZero\n"
                                                      "P\t" +
                                                          midi +
                                                          "\t\tA\tMidi\n"
                                                          "S\t253402300800\t\n"
                                                          "P\t99999999999999\t\tA\tLoin\n"
                                                          "P\t253402300799\t\tA\tDernier\n");
    QStringList messages;
    TServiceHistorique suivant{Contexte, Emissions};
    QObject::connect(&suivant, &TService::Avertir, [&](const QString& message) { messages << message; });
    suivant.Charger();
    // The warning may come after the writes have ended, so both are awaited. One message covers
    // the four lines and begins with their number.
    ASSERT_TRUE(Attendre([&] { return !suivant.EcritureEnCours() && !messages.isEmpty(); }));
    EXPECT_THAT(Passages(), ElementsAre("A|Midi", "A|Dernier"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("4 ")) << qUtf8Printable(messages[0]);
}

} // namespace
