/*
 * Takes the whole program through the two nights when the clocks change in Paris and checks that a
 * recording, its podcast, a download and an advertising break each happen once. A prepared station
 * is started under a clock that the tests move, jumping to just before each moment of interest and
 * letting it run on from there. On the autumn night the times from 02:00 to 02:59 come twice, so a
 * reading is paired with a flag for its second pass. Results are read from the files, the FTP
 * folder and the database, some of them after the program has quit.
 */
#include "advertising/playout/interface_files.h"
#include "core/files/files.h"
#include "core/time/clock_changes.h"
#include "shows/downloads/download_job.h"
#include "shows/podcasts/podcast_service.h"
#include "shows/recording/capture.h"
#include "shows/schedule/shows.h"

#include "support/linux/program.h"
#include "support/linux/sound_server.h"
#include "support/linux/sounds.h"
#include "support/servers/ftp.h"
#include "support/servers/php.h"
#include "support/support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

/// On Sundays a show, from 2:00 to 2:29 unless told otherwise, is recorded and podcast at its end, a programme is
/// fetched at 2:30, and a break at 2:15 carries a campaign that may air only between 2:00 and 2:59; another airs once a
/// day in other hours.
struct TNuitEssai
{
    TServeurSonPrive Son;
    TServeurVsftpd Ftp;
    TServeurPhp Php;
    TProgrammeEssai Programme;
    // Initialised from Programme, so it has to stay declared after it.
    const QString Maison = Programme.Maison();

    explicit TNuitEssai(const char* plage = "2:00 - 2:29")
    {
        Son.JouerSinus("Studio", 1000);
        // The script adds one byte to a file at each request, so the size of that file is the
        // number of downloads.
        Php.Publier("prog.php", "<?php file_put_contents(__DIR__ . '/hits', 'x', FILE_APPEND); echo 'programme';");
        TSqliteBase& base = Programme.Base();
        // The station is filled through the program's own services, which save to its database and
        // are gone before the program starts.
        TContexteStation station{base};
        TServiceEmissions emissions(station);
        TCaptureAudio capture(station);
        for (TService* service : station.Services)
            service->Charger();
        emissions.Ajouter("Nuit");
        // Day 6 is Sunday, counting from Monday as 0; both nights of the clock change fall on one.
        emissions.Programmer(0, 6, true, plage);
        emissions.Enregistrer();
        emissions.DefinirCaptation(1,
                                   {true, true, Maison, "Nuit \\DD-MM-YYYY\\", Ftp.Fichier({}), "n_\\YYMMDD\\", 1, 0});
        capture.DefinirSource(1, {"Studio - loopback", {1, 44100, 96}});
        TReglagesPodcasts podcasts;
        // Loading first keeps the settings not touched here at their values when they are saved
        // again.
        podcasts.Charger(base);
        podcasts.Hote.Definir("127.0.0.1");
        podcasts.Port.Definir(Ftp.Port());
        podcasts.Login.Definir(Ftp.Login);
        podcasts.Passe.Definir(Ftp.Passe);
        podcasts.Enregistrer(base);

        TMagasinTelechargements magasin(base);
        std::vector taches = magasin.Charger();
        // The hour is in minutes, 150 being 2:30, and 127 sets the bits of the seven days.
        taches.push_back({.URLBase = Php.Url("prog.php"),
                          .Repertoire = Maison + "/in/",
                          .Nom = "prog_\\YYYYMMDD\\.mp3",
                          .Heure = 150,
                          .Jours = 127});
        magasin.Enregistrer(taches);

        Deposer(Maison + "/nuit/spot.mp3", "the night's spot");
        Deposer(Maison + "/jour/spot.mp3", "the day's spot");
        // Creates the output folder, with a file that Sortie leaves out because it isn't an mp3.
        Deposer(Maison + "/out/keep.txt", {});
        base.Execute("INSERT INTO pub_annonceurs VALUES (1, 'Garage', '', '', '', -1)");
        base.Execute("INSERT INTO pub_campagnes VALUES (1, 'Nuit', ?, 1, -1, 127, 1 << 2, 1, 0, 0, 4e9, '')",
                     Maison + "/nuit");
        // 16777215 has the 24 bits of the hours set; taking away bit 2 leaves every hour but the
        // one from 2:00, the reverse of the campaign above.
        base.Execute(
            "INSERT INTO pub_campagnes VALUES (2, 'Jour', ?, 1, -1, 127, 16777215 & ~(1 << 2), 1, 0, 0, 4e9, '')",
            Maison + "/jour");
        Programme.Regler("Publicités actif", "-1");
        Programme.Regler("Publicités Minutes", "15");
        Programme.Regler("Publicités Interface Playlist", QString::number(int(TTypeInterface::Repertoire)));
        Programme.Regler("Publicités Répertoire Destination", Maison + "/out");
        Programme.ReglerIni("Général", "Ecrans écart minutes", "2");
        Programme.Regler("Page ClasseurPrincipal", "5");
    }

    /// Puts the program's clock on a reading, on its second pass if asked and if it has one.
    void Aller(const char* lecture, bool second = false)
    {
        // Second has a value for a reading that comes twice, such as 02:13:50 on 2027-10-31 in
        // Paris, so the flag may be set for those readings alone.
        const TInstants instants = InstantsDe(Le(lecture));
        Programme.DeplacerHorloge(QDateTime::fromSecsSinceEpoch(second ? *instants.Second : instants.Premier));
    }

    /// Gives a file written under the program's clock the time that this clock showed, as a real one would.
    static void Dater(const QString& fichier, const char* lecture, bool second = false)
    {
        const TInstants instants = InstantsDe(Le(lecture));
        QFile ouvert(fichier);
        ASSERT_TRUE(ouvert.open(QIODevice::ReadWrite)) << fichier.toStdString();
        ASSERT_TRUE(ouvert.setFileTime(QDateTime::fromSecsSinceEpoch(second ? *instants.Second : instants.Premier),
                                       QFile::FileModificationTime));
    }

    /// How many times the programme was fetched.
    qsizetype Telechargements() const { return ContenuDe(Php.Fichier("hits")).size(); }

    QStringList Lignes(const QString& sql) { return Programme.Lignes(sql); }
    // Gives each spot of a break as its campaign and its audience, where -2 is a spot still
    // planned and -1 one that has aired without a count of listeners. The date is the reading of
    // the clock and says nothing of the pass, so a break aired twice would show up under the same
    // date.
    QStringList SpotsDe(const char* ecran)
    {
        return Lignes(u"SELECT nom_campagne || ' ' || auditeurs FROM pub_diffusions WHERE rang > 0 AND date = %1"_s.arg(
            DateVersUnix(Le(ecran))));
    }

    QStringList Sortie() const { return QDir(Maison + "/out").entryList({"*.mp3"}, QDir::Files); }
    // Empties the folder so that an mp3 found later can only have been written since.
    void ViderSortie() const
    {
        for (const QString& fichier : Sortie())
            QFile::remove(Maison + "/out/" + fichier);
    }
};

} // namespace

TEST(ChangeOfTime, EachMinuteOfTheNightRecordsPreparesAndDownloadsOnce)
{
    // Set before anything else, because readings are turned into instants by the rules of this
    // zone.
    const TFuseauEssai paris{"Europe/Paris"};
    TNuitEssai nuit;

    // Spring: 02:00 becomes 03:00.
    nuit.Aller("2027-03-28 01:58:00");
    nuit.Programme.Demarrer();
    // Waits for the planning to exist; otherwise the count of 0 below would hold for an empty
    // table too.
    ASSERT_TRUE(Attendre([&] { return !nuit.Lignes("SELECT id FROM pub_diffusions").isEmpty(); }));
    EXPECT_EQ(nuit.Lignes(u"SELECT COUNT(*) FROM pub_diffusions WHERE date BETWEEN %1 AND %2"_s.arg(
                  QString::number(DateVersUnix(Le("2027-03-28 02:00:00"))),
                  QString::number(DateVersUnix(Le("2027-03-28 02:59:59"))))),
              QStringList{"0"});
    // The clock then runs by itself through the change.
    nuit.Aller("2027-03-28 01:59:57");
    // The download is due at 2:30, a time that this night doesn't have, and it still has to be
    // made once the clock shows 3:00.
    ASSERT_TRUE(Attendre([&] { return QFile::exists(nuit.Maison + "/in/prog_20270328.mp3"); }));
    // Leaves time for a second download, which the count would then show.
    QTest::qWait(3000);
    nuit.Programme.Ecran.Capturer("station-spring-downloads");
    EXPECT_EQ(nuit.Telechargements(), 1);
    ASSERT_TRUE(nuit.Programme.Quitter());

    // Autumn: 03:00 becomes 02:00.
    nuit.Aller("2027-10-31 01:59:55");
    nuit.Programme.Demarrer();
    const QString local = nuit.Maison + "/Nuit 31-10-2027.mp3";
    // A file of this size shows that sound is being recorded, not merely that the file was
    // created.
    ASSERT_TRUE(Attendre([&] { return TailleFichier(local) > 20'000; }));
    ASSERT_TRUE(Attendre([&] { return nuit.SpotsDe("2027-10-31 02:15:00") == QStringList{"Nuit -2"}; }));
    // With breaks two minutes apart, a break is prepared a minute ahead.
    nuit.Aller("2027-10-31 02:13:50");
    ASSERT_TRUE(Attendre([&] { return ContenuDe(nuit.Maison + "/out/pub_1.mp3") == "the night's spot"; }))
        << nuit.Sortie().join(' ').toStdString();
    nuit.Aller("2027-10-31 02:15:00");
    ASSERT_TRUE(Attendre([&] { return nuit.SpotsDe("2027-10-31 02:15:00") == QStringList{"Nuit -1"}; }));
    // From here on, a spot in the folder would mean that the break was prepared a second time.
    nuit.ViderSortie();
    // Two seconds before 2:30, when the recording ends, its podcast leaves and the download falls
    // due.
    nuit.Aller("2027-10-31 02:29:58");
    ASSERT_TRUE(Attendre([&] { return QFile::exists(nuit.Ftp.Fichier("n_271031.mp3")); }));
    ASSERT_TRUE(Attendre([&] { return QFile::exists(nuit.Maison + "/in/prog_20271031.mp3"); }));

    // Second pass: the clock visits the start of the show, the preparation of the break, the break
    // itself and the end of the show. Nothing should happen at any of them, so there is no result
    // to wait for and fixed delays are used.
    nuit.Aller("2027-10-31 02:59:58");
    QTest::qWait(1500);
    nuit.Aller("2027-10-31 02:00:00", true);
    QTest::qWait(3000);
    nuit.Aller("2027-10-31 02:12:58", true);
    QTest::qWait(4000);
    nuit.Aller("2027-10-31 02:14:58", true);
    QTest::qWait(4000);
    nuit.Aller("2027-10-31 02:29:58", true);
    QTest::qWait(5000);
    nuit.Programme.Ecran.Capturer("station-change-of-time");
    ASSERT_TRUE(nuit.Programme.Quitter());

    EXPECT_EQ(QDir(nuit.Maison).entryList({"Nuit*"}, QDir::Files), QStringList{"Nuit 31-10-2027.mp3"});
    EXPECT_EQ(QDir(nuit.Ftp.Fichier({})).entryList(QDir::Files), QStringList{"n_271031.mp3"});
    // The upload has to be the complete recording, byte for byte.
    EXPECT_TRUE(ContenuDe(nuit.Ftp.Fichier("n_271031.mp3")) == ContenuDe(local));
    EXPECT_EQ(nuit.Lignes("SELECT COUNT(*) FROM podcasting"), QStringList{"0"});
    EXPECT_EQ(nuit.Sortie(), QStringList{});
    EXPECT_EQ(nuit.SpotsDe("2027-10-31 02:15:00"), QStringList{"Nuit -1"});
    // One download in spring and one in autumn.
    EXPECT_EQ(nuit.Telechargements(), 2);
}

TEST(ChangeOfTime, AShowThatStartsInTheRepeatedHourIsRecordedWholeIntoOneFileAndOnePodcast)
{
    const TFuseauEssai paris{"Europe/Paris"};
    // The show starts on the first pass of the repeated hour and ends after it, so its real length
    // is two hours although the schedule shows one.
    TNuitEssai nuit("2:30 - 3:30");
    const QString playlist = nuit.Maison + "/out/pub.m3u";
    // Replaces the folder interface chosen by the fixture; it has to be done before the program
    // starts.
    nuit.Programme.Regler("Publicités Interface Playlist", QString::number(int(TTypeInterface::Playlist)));
    nuit.Programme.Regler("Publicités Interface Playlist Fichier", playlist);
    nuit.Programme.Regler("Page ClasseurPrincipal", "4");
    nuit.Programme.Regler("Page ClasseurPodcastFTP", "2");
    const QString local = nuit.Maison + "/Nuit 31-10-2027.mp3";

    nuit.Aller("2027-10-31 01:59:55");
    nuit.Programme.Demarrer();
    nuit.Aller("2027-10-31 02:13:50");
    ASSERT_TRUE(Attendre([&] { return ContenuDe(playlist).contains("nuit/spot.mp3"); }));
    nuit.Aller("2027-10-31 02:14:58");
    ASSERT_TRUE(Attendre([&] { return nuit.SpotsDe("2027-10-31 02:15:00") == QStringList{"Nuit -1"}; }));
    nuit.Aller("2027-10-31 02:29:58");
    ASSERT_TRUE(Attendre([&] { return TailleFichier(local) > 20'000; }));
    // Started once the recording already has some sound, so the time measured is shorter than what
    // the file must hold at the end.
    QElapsedTimer antenne;
    antenne.start();
    // Removed so that its return shows that the break was prepared on the second pass as well.
    QFile::remove(playlist);

    // The clock goes back while the show is on air: it records on through the hour that comes again.
    nuit.Aller("2027-10-31 02:59:57");
    // Four seconds from 02:59:57 carry the clock over the change, back to 02:00 on its second
    // pass.
    QTest::qWait(4000);
    const qint64 auChangement = TailleFichier(local);
    nuit.Aller("2027-10-31 02:13:50", true);
    // The playout software plays its break of 02:15 again, by its own clock: it finds no spot to play.
    EXPECT_TRUE(Attendre([&] { return QFile::exists(playlist); }));
    EXPECT_FALSE(ContenuDe(playlist).contains("spot.mp3")) << ContenuDe(playlist).toStdString();
    nuit.Aller("2027-10-31 02:59:57", true);
    QTest::qWait(4000);
    // The file has to have grown during the second pass, which shows that the recording went on
    // instead of stopping or starting over.
    const qint64 apresLHeure = TailleFichier(local);
    EXPECT_GT(apresLHeure, auChangement);
    nuit.Programme.Ecran.Capturer("station-show-after-the-repeated-hour");
    // The last minute of the show is 3:30, included, so the recording ends three seconds later.
    nuit.Aller("2027-10-31 03:30:57");
    const qint64 jusquALaFin = antenne.elapsed();
    ASSERT_TRUE(Attendre([&] { return QFile::exists(nuit.Ftp.Fichier("n_271031.mp3")); }));
    // The remote file exists from the beginning of the upload; the empty table tells that the
    // transfer is complete.
    ASSERT_TRUE(Attendre([&] { return nuit.Lignes("SELECT COUNT(*) FROM podcasting") == QStringList{"0"}; }));
    nuit.Programme.Ecran.Capturer("station-show-across-the-change");
    ASSERT_TRUE(nuit.Programme.Quitter());

    EXPECT_EQ(QDir(nuit.Maison).entryList({"Nuit*"}, QDir::Files), QStringList{"Nuit 31-10-2027.mp3"});
    EXPECT_GT(TailleFichier(local), apresLHeure);
    // The duration is read in seconds and the timer in milliseconds. A recording cut or begun
    // again at the change would be shorter than the time measured.
    EXPECT_GT(SonderSon(local, "format=duration").toDouble() * 1000, jusquALaFin);
    EXPECT_EQ(QDir(nuit.Ftp.Fichier({})).entryList(QDir::Files), QStringList{"n_271031.mp3"});
    EXPECT_TRUE(ContenuDe(nuit.Ftp.Fichier("n_271031.mp3")) == ContenuDe(local));
    EXPECT_EQ(nuit.SpotsDe("2027-10-31 02:15:00"), QStringList{"Nuit -1"});
}

TEST(ChangeOfTime, AStationStartedDuringTheRepeatedHourDoesNoneOfTheWorkOfItsFirstPass)
{
    const TFuseauEssai paris{"Europe/Paris"};
    TNuitEssai nuit;
    // The three files that the first pass makes; they have to be still there, and unchanged, after
    // the restart.
    const QString local = nuit.Maison + "/Nuit 31-10-2027.mp3";
    const QString distant = nuit.Ftp.Fichier("n_271031.mp3");
    const QString programme = nuit.Maison + "/in/prog_20271031.mp3";

    nuit.Aller("2027-10-31 01:59:55");
    nuit.Programme.Demarrer();
    ASSERT_TRUE(Attendre([&] { return TailleFichier(local) > 20'000; }));
    nuit.Aller("2027-10-31 02:13:50");
    ASSERT_TRUE(Attendre([&] { return ContenuDe(nuit.Maison + "/out/pub_1.mp3") == "the night's spot"; }));
    nuit.Aller("2027-10-31 02:14:58");
    ASSERT_TRUE(Attendre([&] { return nuit.SpotsDe("2027-10-31 02:15:00") == QStringList{"Nuit -1"}; }));
    nuit.Aller("2027-10-31 02:29:58");
    ASSERT_TRUE(Attendre([&] { return QFile::exists(distant) && QFile::exists(programme); }));
    nuit.Aller("2027-10-31 02:59:58");
    QTest::qWait(1500);
    // The program sees the beginning of the second pass, then quits and is started again a minute
    // later by its clock.
    nuit.Aller("2027-10-31 02:05:00", true);
    QTest::qWait(2000);
    ASSERT_TRUE(nuit.Programme.Quitter());
    // The files on disk carry the real time of the test run. They are given the times of the first
    // pass, which the restarted program would find on a real night.
    TNuitEssai::Dater(local, "2027-10-31 02:30:00");
    TNuitEssai::Dater(programme, "2027-10-31 02:30:01");
    const QByteArray enregistre = ContenuDe(local);
    ASSERT_TRUE(ContenuDe(distant) == enregistre);
    nuit.ViderSortie();

    // A new process remembers nothing of the first pass, so what it leaves undone can rest only on
    // the database and the files.
    nuit.Aller("2027-10-31 02:06:00", true);
    nuit.Programme.Demarrer();
    // The break of 02:15 aired on the first pass; the playout software, which plays it again, finds silence.
    nuit.Aller("2027-10-31 02:13:50", true);
    ASSERT_TRUE(Attendre([&] { return QFile::exists(nuit.Maison + "/out/pub_1.mp3"); }));
    EXPECT_EQ(TailleFichier(nuit.Maison + "/out/pub_1.mp3"), 2115);
    // Lets the clock run past 02:30 again, when the show ends and the download would be due.
    nuit.Aller("2027-10-31 02:29:58", true);
    QTest::qWait(5000);
    nuit.Programme.Ecran.Capturer("station-started-in-the-repeated-hour");
    ASSERT_TRUE(nuit.Programme.Quitter());

    EXPECT_EQ(QDir(nuit.Maison).entryList({"Nuit*"}, QDir::Files), QStringList{"Nuit 31-10-2027.mp3"});
    // Comparing the contents also catches a recording written again under the same name, which the
    // list of files alone would miss.
    EXPECT_TRUE(ContenuDe(local) == enregistre);
    EXPECT_TRUE(ContenuDe(distant) == enregistre);
    EXPECT_EQ(nuit.Lignes("SELECT COUNT(*) FROM podcasting"), QStringList{"0"});
    // This test skips the spring night, so the download of the first pass is the only one.
    EXPECT_EQ(nuit.Telechargements(), 1);
    EXPECT_EQ(nuit.SpotsDe("2027-10-31 02:15:00"), QStringList{"Nuit -1"});
}
