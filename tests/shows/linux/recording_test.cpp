/*
 * Feeds the show recorder hand-written clock readings and checks the files, journal lines and
 * podcasts that result. Battre receives the time as an argument, so a Monday or a night of clock
 * change passes in a few calls, while the sound is captured in real time from a private sound
 * server. That is why tests wait for a file to grow before they send the reading that ends a show.
 * The recorder takes the schedule from m_emissions and the sound from m_capture, and finished
 * recordings end up in m_podcasts. The last two tests work the recording page over the same
 * objects.
 */
#include "core/database/configuration.h"
#include "shows/podcasts/podcast_service.h"
#include "shows/recording/capture.h"
#include "shows/ui/recording_page.h"

#include "support/language.h"
#include "support/linux/sound_server.h"
#include "support/linux/sounds.h"
#include "support/test_station.h"
#include "support/ui/pages.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace testing;

namespace {

/// Three shows follow one another on Mondays: Aube at 7, Matin at 8, Midi at 9. Matin is recorded and podcast.
class Recording : public Test
{
protected:
    Recording()
    {
        // This 1000 Hz tone is what the tests look for in the recorded files, to prove that the
        // sound came from the chosen source.
        m_son.JouerSinus("Casque", 1000);
        for (TService* service : m_station.Contexte.Services)
            service->Charger();
        m_station.Contexte.Radio.Nom.Definir("Radio Cœur");
        // Source 1 is the one that m_captation names, here with 2 channels at 44,100 Hz and 128
        // kbit/s.
        m_capture.DefinirSource(1, {"Casque - loopback", {2, 44100, 128}});

        for (const QString titre : {"Aube", "Matin", "Midi"}) {
            // The schedule is addressed by position, from 0, while captures are addressed by
            // database id, from 1. Matin is thus position 1 and id 2.
            const int index = m_emissions.Nombre();
            m_emissions.Ajouter(titre);
            // The last minute belongs to the show: position 1 gives "8:00 - 8:59", and the show is
            // over at 09:00:00.
            m_emissions.Programmer(index, 0, true, u"%1:00 - %1:59"_s.arg(7 + index));
        }
        m_emissions.DefinirCaptation(Matin, m_captation);
        QDir().mkpath(m_captation.Repertoire);
    }

    // Stops the recorder while the services it refers to still exist.
    ~Recording() override { m_enregistreur.Arreter(); }

    QString Fichier(const QString& nom) const { return m_captation.Repertoire + u'/' + nom; }

    bool AttendreDuSon(const QString& nom)
    {
        // At 128 kbit/s, MP3 takes 16,000 bytes a second, so this is about three quarters of a
        // second of sound: enough to measure a pitch.
        return Attendre([&] { return QFileInfo(Fichier(nom)).size() > 12'000; });
    }

    /// The journal's lines, oldest first, without their dates.
    QStringList Journal()
    {
        QStringList lignes;
        // Lines come newest first, hence the prepend. The first cut drops everything up to the
        // first ") ", which ends the date; the second drops a reason in brackets, so that "Erreur
        // [...] : Matin (no capture device)" compares equal to Erreur.
        for (const QString& ligne : m_podcasts.Journal().Lignes())
            if (!ligne.isEmpty()) lignes.prepend(ligne.section(") ", 1).section(" (", 0, 0));
        return lignes;
    }

    bool AttendreLignes(int nombre)
    {
        return Attendre([&] { return Journal().size() >= nombre; });
    }

    void Dater(const QString& nom, const char* date)
    {
        QFile fichier(Fichier(nom));
        // ReadWrite keeps the content, where WriteOnly alone would empty the file. setFileTime
        // needs the file to be open.
        ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
        fichier.setFileTime(QDateTime(JourDe(Le(date)), HeureDe(Le(date))), QFile::FileModificationTime);
    }

    static constexpr int Matin = 2, Midi = 3;
    const QString Debut = "Début de l'enregistrement de l'émission : Matin";
    const QString Fin = "Fin de l'enregistrement de l'émission : Matin";
    const QString Erreur = "Erreur durant l'enregistrement de l'émission : Matin";

    TServeurSonPrive m_son;
    TStationEssai m_station;
    // Uses m_station's folder, so it must stay declared after m_station. The name between
    // backslashes is a date pattern: on 21 December 2020 it gives m_20201221. The last two values
    // are the source and the podcast delay in hours.
    const TCaptationEmission m_captation{
        true, true, m_station.Dossier.filePath("shows"), "matin", "/podcasts", "m_\\YYYYMMDD\\", 1, 3};
    TServiceEmissions m_emissions{m_station.Contexte};
    TServiceAlertes m_alertes{m_station.Contexte};
    TServicePodcasts m_podcasts{m_station.Contexte, m_alertes};
    TCaptureAudio m_capture{m_station.Contexte};
    // Declared last because it holds on to the four objects above; it is built after them and
    // destroyed before them.
    TEnregistreurEmissions m_enregistreur{m_station.Contexte, m_emissions, m_capture, m_podcasts};
};

TEST_F(Recording, AShowIsRecordedInOnePieceTaggedAndPodcast)
{
    // A file from an earlier week does not belong to this occurrence, so the recording takes its
    // name and replaces it.
    Deposer(Fichier("matin.mp3"), "last week's");
    Dater("matin.mp3", "2020-12-14 09:00:00");
    m_enregistreur.Battre(Le("2020-12-21 07:59:59"));
    EXPECT_FALSE(m_enregistreur.EmissionEnregistree());
    m_enregistreur.Battre(Le("2020-12-21 08:00:00"));
    ASSERT_TRUE(AttendreDuSon("matin.mp3"));

    // Removing Aube moves Matin from position 1 to 0 in the middle of its recording. The recorder
    // must go on following it by id.
    m_emissions.Supprimer(0);
    m_enregistreur.Battre(Le("2020-12-21 08:30:00"));
    EXPECT_EQ(m_enregistreur.EmissionEnregistree(), Matin);
    // Quitting right after the show loses nothing.
    m_enregistreur.Battre(Le("2020-12-21 09:00:00"));
    m_enregistreur.Arreter();

    ASSERT_TRUE(AttendreLignes(2));
    EXPECT_THAT(Journal().first(2), ElementsAre(Debut, Fin));
    EXPECT_THAT(QDir(m_captation.Repertoire).entryList(QDir::Files), ElementsAre("matin.mp3"));
    EXPECT_NEAR(HauteurDe(EchantillonsDe(Fichier("matin.mp3"))), 1000, 5);
    // An ID3v1 tag is the last 128 bytes of the file, in fixed-width fields padded here with
    // zeros, which become single blanks. The year fills its four bytes, so the comment follows it
    // directly. \x9C is the œ of Windows-1252.
    EXPECT_EQ(ContenuDe(Fichier("matin.mp3")).right(128).replace('\0', ' ').simplified(),
              "TAGMatin Radio C\x9Cur 2020Emission du 21/12/2020 \xFF");
    ASSERT_THAT(m_podcasts.Liste(), SizeIs(1));
    EXPECT_EQ(m_podcasts.Liste()[0].CheminDistant(), "/podcasts/m_20201221.mp3");
    // The show ends at 09:00 and the delay is 3 hours, so the podcast is due at 12:00.
    EXPECT_EQ(m_podcasts.Liste()[0].Date, Le("2020-12-21 12:00:00"));
}

TEST_F(Recording, NeitherARestartNorTheNextShowRecordsOverThisOne)
{
    // Written at 08:20, after the show began at 08:00, so the file is a part of this occurrence
    // and must be kept. The recorder started at 08:21 moves on to "matin (2).mp3".
    Deposer(Fichier("matin.mp3"), "the first twenty minutes");
    Dater("matin.mp3", "2020-12-21 08:20:00");
    m_enregistreur.Battre(Le("2020-12-21 08:21:00"));
    ASSERT_TRUE(AttendreDuSon("matin (2).mp3"));

    // Midi now shares Matin's folder and file name, and starts at the very reading that ends
    // Matin.
    m_emissions.DefinirCaptation(Midi, m_captation);
    m_enregistreur.Battre(Le("2020-12-21 09:00:00"));
    ASSERT_TRUE(AttendreDuSon("matin (3).mp3"));
    m_enregistreur.Arreter();

    ASSERT_TRUE(Attendre([&] { return !m_podcasts.Liste().empty(); }));
    EXPECT_EQ(ContenuDe(Fichier("matin.mp3")), "the first twenty minutes");
    // Only the second file is published: the first was not recorded by this recorder, and the
    // third was cut short by Arreter.
    EXPECT_THAT(m_podcasts.Liste(), ElementsAre(Field(&TPodcast::Nom, Fichier("matin (2).mp3"))));
}

TEST_F(Recording, OnTheNightsOfAChangeOfTimeAShowIsRecordedOnceAndPodcastOnce)
{
    const TFuseauEssai paris{"Europe/Paris"};
    struct TNuit
    {
        const char* Plage;
        /// In autumn the clock goes back from 02:59:59 to 02:00:00; in spring it jumps from 01:59:59 to 03:00:00.
        std::vector<const char*> Battements;
        bool Enregistree;
    };
    // Readings are listed in the order the clock shows them, so 02:00:00 can come back after
    // 02:59:59. In the first case the show ends at the first 02:30:00 and must not start again at
    // the second 02:00:00. The fourth case has no recording, since 02:00 to 02:29 does not exist
    // on that spring night.
    const TNuit nuits[] = {
        {"02:00 - 02:29",
         {"2027-10-31 02:00:00", "2027-10-31 02:29:59", "2027-10-31 02:30:00", "2027-10-31 02:59:59",
          "2027-10-31 02:00:00", "2027-10-31 02:29:59", "2027-10-31 02:30:00"},
         true},
        {"01:00 - 02:29",
         {"2027-10-31 01:00:00", "2027-10-31 02:30:00", "2027-10-31 02:59:59", "2027-10-31 02:00:00",
          "2027-10-31 02:30:00"},
         true},
        {"01:30 - 03:30",
         {"2027-10-31 01:30:00", "2027-10-31 02:59:59", "2027-10-31 02:00:00", "2027-10-31 03:31:00"},
         true},
        {"02:00 - 02:29", {"2027-03-28 01:59:59", "2027-03-28 03:00:00", "2027-03-28 03:30:00"}, false},
        {"01:30 - 03:30",
         {"2027-03-28 01:30:00", "2027-03-28 01:59:59", "2027-03-28 03:00:00", "2027-03-28 03:31:00"},
         true},
    };
    m_emissions.Ajouter("Nuit");
    const int nuit = m_emissions.Nombre() - 1;
    const int id = m_emissions.Liste()[nuit].IDBase;
    for (const TNuit& cas : nuits) {
        const QString trace = u"%1 %2"_s.arg(cas.Battements.front(), cas.Plage);
        TCaptationEmission captation = m_captation;
        // The position in the table gives each case its own folder, so files from one case cannot
        // change the names in the next.
        captation.Repertoire = m_station.Dossier.filePath(u"night%1"_s.arg(&cas - nuits));
        captation.Nom = "nuit";
        QDir().mkpath(captation.Repertoire);
        m_emissions.DefinirCaptation(id, captation);
        // Day 6 is Sunday, counting from Monday as 0; both changes of time fall on a Sunday.
        m_emissions.Programmer(nuit, 6, true, cas.Plage);
        m_podcasts.Journal().Vider();
        // The podcast list is not emptied between cases, so the check below compares sizes.
        const size_t podcasts = m_podcasts.Liste().size();

        for (const char* date : cas.Battements) {
            m_enregistreur.Battre(Le(date));
            if (m_enregistreur.EmissionEnregistree()) {
                // The readings jump by minutes or hours but sound arrives in real time. Without
                // this wait the next reading could end a recording that holds nothing yet.
                ASSERT_TRUE(Attendre([&] { return QFileInfo(captation.Repertoire + "/nuit.mp3").size() > 12'000; }))
                    << trace.toStdString() << ' ' << date;
            }
        }
        // Ends are logged after the reading that causes them. When nothing was recorded, both
        // counts are 0 and the wait is over at once.
        ASSERT_TRUE(Attendre([&] {
            return Journal().count(u"Fin de l'enregistrement de l'émission : Nuit"_s) ==
                   Journal().count(u"Début de l'enregistrement de l'émission : Nuit"_s);
        }));
        const QStringList fichiers = QDir(captation.Repertoire).entryList(QDir::Files);
        EXPECT_EQ(fichiers, cas.Enregistree ? QStringList{"nuit.mp3"} : QStringList{}) << trace.toStdString();
        EXPECT_EQ(Journal().count(u"Début de l'enregistrement de l'émission : Nuit"_s), cas.Enregistree ? 1 : 0)
            << trace.toStdString();
        EXPECT_EQ(m_podcasts.Liste().size() - podcasts, cas.Enregistree ? 1u : 0u) << trace.toStdString();
    }
}

TEST_F(Recording, AShowOnAirAtAChangeOfTimeRecordsItsWholeRealLengthIntoOneFile)
{
    const TFuseauEssai paris{"Europe/Paris"};
    struct TCas
    {
        const char* Plage;
        /// The real minutes recorded: from the first pass of the start to the first pass of the end.
        int Minutes;
    };
    // In autumn the clock goes back from 02:59:59 to 02:00:00; in spring it jumps from 01:59:59 to 03:00:00.
    const std::pair<const char*, std::vector<TCas>> nuits[] = {
        {"2027-10-31 01:00:00",
         {{"01:30 - 02:29", 60},
          {"01:30 - 02:59", 90},
          {"01:30 - 03:00", 151},
          {"02:00 - 02:29", 30},
          {"02:00 - 02:59", 60},
          {"02:00 - 03:30", 151},
          {"02:01 - 02:02", 2},
          {"02:30 - 02:59", 30},
          {"02:30 - 03:30", 121},
          {"02:59 - 03:00", 62},
          {"03:00 - 03:30", 31}}},
        {"2027-03-28 01:00:00", {{"01:30 - 02:29", 30}, {"02:30 - 03:30", 31}, {"01:59 - 03:00", 2}}},
    };
    m_emissions.Ajouter("Nuit");
    const int nuit = m_emissions.Nombre() - 1;
    const int id = m_emissions.Liste()[nuit].IDBase;
    int numero = 0;
    for (const auto& [debut, cas] : nuits) {
        for (const TCas& emission : cas) {
            const QString trace = u"%1 %2"_s.arg(debut, emission.Plage);
            TCaptationEmission captation = m_captation;
            // The number runs on across both nights, so no two cases share a folder.
            captation.Repertoire = m_station.Dossier.filePath(u"whole%1"_s.arg(++numero));
            captation.Nom = "nuit";
            QDir().mkpath(captation.Repertoire);
            const QString fichier = captation.Repertoire + "/nuit.mp3";
            m_emissions.DefinirCaptation(id, captation);
            m_emissions.Programmer(nuit, 6, true, emission.Plage);
            m_podcasts.Journal().Vider();
            const size_t podcasts = m_podcasts.Liste().size();

            // A beat at each real minute of four hours, with the clock's reading of it.
            int minutes = 0;
            // Steps are taken on real seconds, not on local readings, so the repeated hour is
            // walked twice and the skipped one not at all. Four hours from 01:00 cover the latest
            // end, 03:31 in autumn, which is 211 minutes in.
            const qint64 premier = InstantsDe(Le(debut)).Premier;
            for (qint64 instant = premier; instant < premier + 4 * 3600; instant += 60) {
                m_enregistreur.Battre(LocaleDe(instant));
                // The count only moves on beats that find a recording under way. The first of them
                // also waits for sound, since the remaining beats follow at full speed.
                if (m_enregistreur.EmissionEnregistree() && minutes++ == 0) {
                    ASSERT_TRUE(Attendre([&] { return QFileInfo(fichier).size() > 12'000; })) << trace.toStdString();
                }
            }
            ASSERT_TRUE(Attendre([&] { return m_podcasts.Liste().size() > podcasts; })) << trace.toStdString();
            EXPECT_EQ(minutes, emission.Minutes) << trace.toStdString();
            EXPECT_EQ(QDir(captation.Repertoire).entryList(QDir::Files), QStringList{"nuit.mp3"})
                << trace.toStdString();
            EXPECT_EQ(Journal().count(u"Début de l'enregistrement de l'émission : Nuit"_s), 1) << trace.toStdString();
            EXPECT_EQ(m_podcasts.Liste().size() - podcasts, 1u) << trace.toStdString();
        }
    }
}

TEST_F(Recording, ARestartKeepsWhatThisOccurrenceRecordedInRealTimeOnTheNightsOfAChangeOfTime)
{
    const TFuseauEssai paris{"Europe/Paris"};
    struct TCas
    {
        /// When the file found at the restart was last written, on the later pass of a repeated reading.
        const char* Ecrit;
        const char* Redemarrage;
        bool Garde;
    };
    // The show runs from 02:30 to 03:30. In autumn the clock goes back from 02:59:59 to 02:00:00, so a file written
    // at 02:10 of the second pass belongs to the show begun at 02:30 of the first; in spring the show begins at 03:00.
    const TCas cas[] = {
        {"2027-10-31 02:10:00", "2027-10-31 03:05:00", true},
        {"2027-10-31 02:29:00", "2027-10-31 03:05:00", true},
        {"2027-03-28 03:10:00", "2027-03-28 03:15:00", true},
        {"2027-10-30 03:00:00", "2027-10-31 03:05:00", false},
    };
    m_emissions.Ajouter("Nuit");
    const int nuit = m_emissions.Nombre() - 1;
    m_emissions.Programmer(nuit, 6, true, "02:30 - 03:30");
    for (const TCas& restart : cas) {
        const QString trace = u"%1 %2"_s.arg(restart.Ecrit, restart.Redemarrage);
        TCaptationEmission captation = m_captation;
        captation.Repertoire = m_station.Dossier.filePath(u"restart%1"_s.arg(&restart - cas));
        captation.Nom = "nuit";
        QDir().mkpath(captation.Repertoire);
        m_emissions.DefinirCaptation(m_emissions.Liste()[nuit].IDBase, captation);
        const QString fichier = captation.Repertoire + "/nuit.mp3";
        Deposer(fichier, "before the restart");
        // Second exists only for a reading that occurs twice. For 02:10 in autumn it picks the
        // later pass, 40 real minutes after the show began at the first 02:30; for 03:10 in spring
        // it falls back on Premier.
        const TInstants ecrit = InstantsDe(Le(restart.Ecrit));
        QFile date(fichier);
        ASSERT_TRUE(date.open(QIODevice::ReadWrite));
        // The time is set from seconds since the epoch because a local reading of 02:10 would not
        // tell which pass is meant, so Dater does not fit here.
        date.setFileTime(QDateTime::fromSecsSinceEpoch(ecrit.Second.value_or(ecrit.Premier)),
                         QFile::FileModificationTime);
        date.close();

        // A new recorder for each case knows nothing of earlier recordings, as after a restart. It
        // has only the file's date to go by.
        TEnregistreurEmissions redemarre{m_station.Contexte, m_emissions, m_capture, m_podcasts};
        redemarre.Battre(Le(restart.Redemarrage));
        // A kept file sends the recording to the next free name; otherwise it goes into the same
        // file, whose old content then disappears.
        const QString suite = captation.Repertoire + (restart.Garde ? "/nuit (2).mp3" : "/nuit.mp3");
        EXPECT_TRUE(Attendre([&] { return QFileInfo(suite).size() > 12'000; })) << trace.toStdString();
        redemarre.Arreter();
        EXPECT_EQ(ContenuDe(fichier) == "before the restart", restart.Garde) << trace.toStdString();
    }
}

TEST_F(Recording, QuittingLeavesASoundTaggedFileThatIsNotPublished)
{
    m_enregistreur.Battre(Le("2020-12-21 08:00:00"));
    ASSERT_TRUE(AttendreDuSon("matin.mp3"));
    m_enregistreur.Arreter();

    // The tag closes the file, so its arrival shows that the recording is complete before it is
    // decoded.
    ASSERT_TRUE(Attendre([&] { return ContenuDe(Fichier("matin.mp3")).right(128).startsWith("TAGMatin"); }));
    EXPECT_NEAR(HauteurDe(EchantillonsDe(Fichier("matin.mp3"))), 1000, 5);
    EXPECT_THAT(m_podcasts.Liste(), IsEmpty());
}

TEST_F(Recording, QuittingDoesNotWaitForAFolderThatHangs)
{
    // Opening a named pipe that nobody reads blocks, as a dead share would.
    SortieDe("mkfifo", {Fichier("matin.mp3")});
    // The old date makes the pipe look like last week's file, so the recorder opens it instead of
    // choosing another name.
    SortieDe("touch", {"--date=2020-12-14", Fichier("matin.mp3")});
    m_enregistreur.Battre(Le("2020-12-21 08:00:00"));
    // The device is open once its stream shows; the file then holds the worker up.
    ASSERT_TRUE(Attendre([] { return !SortieDe("pactl", {"list", "short", "source-outputs"}).isEmpty(); }));
    m_enregistreur.Arreter();

    // An empty journal shows that Arreter came back while the worker was still held up.
    EXPECT_THAT(Journal(), IsEmpty());
    // Reading the pipe lets the blocked open go through. The worker then logs its start, and an
    // error for a file it could not finish properly.
    SortieDe("cat", {Fichier("matin.mp3")});
    EXPECT_TRUE(AttendreLignes(2));
    EXPECT_THAT(Journal(), ElementsAre(Debut, Erreur));
}

TEST_F(Recording, AMissingFolderCancelsOneOccurrenceOnly)
{
    // rmdir succeeds because the folder is still empty.
    QDir().rmdir(m_captation.Repertoire);
    m_enregistreur.Battre(Le("2020-12-21 08:00:00"));
    ASSERT_TRUE(AttendreLignes(1));
    QDir().mkpath(m_captation.Repertoire);
    // The folder is back one second later, yet the occurrence stays cancelled. The 09:00 reading
    // closes it, and the following Monday starts afresh.
    m_enregistreur.Battre(Le("2020-12-21 08:00:01"));
    EXPECT_FALSE(m_enregistreur.EmissionEnregistree());

    m_enregistreur.Battre(Le("2020-12-21 09:00:00"));
    m_enregistreur.Battre(Le("2020-12-28 08:00:00"));
    ASSERT_TRUE(AttendreDuSon("matin.mp3"));
    EXPECT_THAT(Journal(), ElementsAre(Erreur, Debut));
    // The newest line comes first, so last() is the first failure.
    EXPECT_TRUE(m_podcasts.Journal().Lignes().last().contains("répertoire introuvable"));
}

TEST_F(Recording, AFailureIsToldInTheLanguageOfThePages)
{
    const TLangueEssai anglais("English");
    QDir().rmdir(m_captation.Repertoire);
    m_enregistreur.Battre(Le("2020-12-21 08:00:00"));
    ASSERT_TRUE(AttendreLignes(1));
    QDir().mkpath(m_captation.Repertoire);
    m_son.Arreter();
    m_enregistreur.Battre(Le("2020-12-21 09:00:00"));
    // The 09:00 reading ends the failed occurrence, so that the one a week later can fail for its
    // own reason: the sound server is stopped by then, while the folder exists again.
    m_enregistreur.Battre(Le("2020-12-28 08:00:00"));
    ASSERT_TRUE(AttendreLignes(2));

    const QStringList lignes = m_podcasts.Journal().Lignes();
    // Position 0 is the later failure, the capture device; position 1 is the missing folder.
    EXPECT_TRUE(lignes.at(0).endsWith("Matin (no capture device)")) << lignes.at(0).toStdString();
    EXPECT_TRUE(lignes.at(1).endsWith(": folder not found)")) << lignes.at(1).toStdString();
}

TEST_F(Recording, AFailedCaptureIsToldOnceAndPublishesNoOlderFile)
{
    // This file would be replaced by a recording that works. Since no sound arrives, it must stay
    // whole and must not be taken for the show's podcast.
    Deposer(Fichier("matin.mp3"), "last week's");
    Dater("matin.mp3", "2020-12-14 09:00:00");
    m_son.Arreter();
    m_enregistreur.Battre(Le("2020-12-21 08:00:00"));
    ASSERT_TRUE(AttendreLignes(1));
    // A further reading during the same failure must not add a second error line.
    m_enregistreur.Battre(Le("2020-12-21 08:00:01"));
    m_enregistreur.Battre(Le("2020-12-21 09:00:00"));
    m_enregistreur.Arreter();

    EXPECT_THAT(Journal(), ElementsAre(Erreur));
    EXPECT_EQ(ContenuDe(Fichier("matin.mp3")), "last week's");
    EXPECT_THAT(m_podcasts.Liste(), IsEmpty());
}

TEST_F(Recording, ACaptureThatFailsIsTriedAgainAndEachPartIsPublished)
{
    m_son.Debrancher("Studio");
    m_son.Debrancher("Casque");
    TDateTime horloge = Le("2020-12-21 08:00:00");
    // One pass of the engine a second, as many as the condition needs.
    const auto passerJusqua = [&](const std::function<bool()>& condition) {
        return Attendre([&] {
            // The clock is captured by reference and keeps advancing from one call to the next,
            // one second per poll. It must stay short of 09:00:00, or the show would end in the
            // middle of a wait.
            m_enregistreur.Battre(horloge += 1s);
            return condition();
        });
    };
    // The tone has to be started again after the device comes back.
    const auto retablir = [&] {
        m_son.Rebrancher("Casque");
        m_son.JouerSinus("Casque", 1000);
    };

    // No device at the start, then a card pulled out for a while in the middle. Quitting meanwhile interrupts nothing.
    ASSERT_TRUE(passerJusqua([&] { return Journal().size() == 1; }));
    // Five more passes, each followed by a 50 ms pause, give the recorder time to retry and fail
    // again. The journal checked at the end must hold no extra error line for them.
    for (int passe = 0; passe < 5; ++passe)
        passerJusqua([] { return QTest::qWait(50), true; });
    EXPECT_FALSE(m_enregistreur.OperationsLongues());
    retablir();
    ASSERT_TRUE(passerJusqua([&] { return QFileInfo(Fichier("matin.mp3")).size() > 12'000; }));
    EXPECT_EQ(m_enregistreur.OperationsLongues(), OperationLongue::Enregistrement);
    m_son.Debrancher("Casque");
    // By now the lines are the first error, the start, the error of the pulled card and the end of
    // the first part.
    ASSERT_TRUE(passerJusqua([&] { return Journal().size() == 4; }));
    for (int passe = 0; passe < 5; ++passe)
        passerJusqua([] { return QTest::qWait(50), true; });
    // The show remains the current one during the gap, although no long operation is reported
    // because nothing is being captured.
    EXPECT_EQ(m_enregistreur.EmissionEnregistree(), Matin);
    EXPECT_FALSE(m_enregistreur.OperationsLongues());
    retablir();
    ASSERT_TRUE(passerJusqua([&] { return QFileInfo(Fichier("matin (2).mp3")).size() > 12'000; }));
    m_enregistreur.Battre(Le("2020-12-21 09:00:00"));
    ASSERT_TRUE(Attendre([&] { return m_podcasts.Liste().size() == 2; }));

    // One error and one start for each outage and recovery, and an end for each part, the last one
    // caused by the 09:00 reading.
    EXPECT_THAT(Journal(), ElementsAre(Erreur, Debut, Erreur, Fin, Debut, Fin));
    EXPECT_THAT(QDir(m_captation.Repertoire).entryList(QDir::Files), ElementsAre("matin (2).mp3", "matin.mp3"));
    for (const QString nom : {"matin.mp3", "matin (2).mp3"}) {
        EXPECT_NEAR(HauteurDe(EchantillonsDe(Fichier(nom))), 1000, 5) << nom.toStdString();
        EXPECT_TRUE(ContenuDe(Fichier(nom)).right(128).startsWith("TAGMatin")) << nom.toStdString();
    }
    // The "(2)" of the local name is carried into the remote name, so that the second part does
    // not replace the first one on the server.
    EXPECT_THAT(m_podcasts.Liste(),
                UnorderedElementsAre(AllOf(Field(&TPodcast::Nom, Fichier("matin.mp3")),
                                           Property(&TPodcast::CheminDistant, "/podcasts/m_20201221.mp3")),
                                     AllOf(Field(&TPodcast::Nom, Fichier("matin (2).mp3")),
                                           Property(&TPodcast::CheminDistant, "/podcasts/m_20201221 (2).mp3"))));
}

TEST_F(Recording, TheSoundCardTestReportsDifferencesAndLeavesTheShowAlone)
{
    TUtilisateur utilisateur;
    TPageEnregistrement page(m_emissions, m_capture, m_enregistreur, m_podcasts.Reglages.Emissions);
    m_enregistreur.Battre(Le("2020-12-21 08:00:00"));
    EXPECT_FALSE(LireConfiguration(m_station.Base, "Enregistrement 0 Bitrate"));

    // MP3 has no 320 kbit/s at 22,050 Hz.
    QTest::keyClick(Trouver(page, "PodCast_Echantillonnage"), Qt::Key_Home);
    EXPECT_THAT(m_station.Lignes("SELECT Valeur FROM configuration WHERE Cle LIKE 'Enregistrement 0 %' ORDER BY Cle"),
                ElementsAre("320", "2", "22050", "", "Studio - loopback"));
    const QDir bureau = QDir::home().filePath("Desktop");
    // An existing test file must be left alone, which sends the new one to "shows-tests (2).mp3".
    Deposer(bureau.filePath("shows-tests.mp3"), "an earlier test");
    utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(page, "PodCast_Recording");
    EXPECT_EQ(TexteDe(page, "PodCast_Recording"), "10");
    auto* horloge = Trouver<QTimer>(m_capture, "HorlogeTestCarteSon");
    // Slowing the countdown's timer to an hour holds the test open until enough sound has been
    // written; at 1 ms the countdown then runs out almost at once.
    horloge->setInterval(1h);
    ASSERT_TRUE(Attendre([&] { return QFileInfo(bureau, "shows-tests (2).mp3").size() > 8000; }));
    horloge->setInterval(1ms);
    ASSERT_TRUE(Attendre([&] { return !utilisateur.Ouverts.isEmpty(); }));

    // The encoder's limit at this rate is 160 kbit/s against the 320 asked for, so bitrate is the
    // one difference reported. The answer Yes makes the page open the file.
    EXPECT_THAT(utilisateur.Messages.at(0).toStdString(), HasSubstr(":\n\n- Bitrate : 160 kbits/s\n\nOuvrir"));
    EXPECT_EQ(utilisateur.Ouverts.at(0).fileName(), "shows-tests (2).mp3");
    EXPECT_EQ(TexteDe(page, "PodCast_Recording"), "Tester");
    // The size is taken after the test has ended, so the growth shows that the show's own
    // recording is still running.
    const qint64 taille = QFileInfo(Fichier("matin.mp3")).size();
    EXPECT_TRUE(Attendre([&] { return QFileInfo(Fichier("matin.mp3")).size() > taille + 8000; }));

    m_son.Arreter();
    Cliquer(page, "PodCast_Recording");
    ASSERT_TRUE(Attendre([&] { return utilisateur.Messages.size() == 2; }));
    EXPECT_TRUE(utilisateur.Messages.at(1).startsWith("Aucun fichier"));
}

TEST_F(Recording, ThePageOffersDefaultsAndStoresEachShowsEdits)
{
    m_podcasts.Reglages.Emissions.CompatibleWeb.Definir(true);
    // The blanks around the folder must be gone from the stored value, "/sons".
    m_podcasts.Reglages.Emissions.Repertoire.Definir(" /sons ");
    TPageEnregistrement page(m_emissions, m_capture, m_enregistreur, m_podcasts.Reglages.Emissions);
    auto* emission = Trouver<QComboBox>(page, "Enregistrement_Emission");
    emission->setCurrentText("Matin");
    m_enregistreur.Battre(Le("2020-12-21 08:00:00"));
    // isHidden looks at the label's own state. isVisible would also depend on the page being
    // shown.
    EXPECT_FALSE(Trouver(page, "TitreRecord2")->isHidden());
    Capturer(page, "recording");
    // The slash is dropped from a podcast name, which is stored as "..l'aube", so the name cannot
    // lead to another folder.
    Saisir(page, "Enregistrement_OptionNom", "../l'aube");
    // A pasted line break is the blank that the edit shows, and the preview shows the name that is made.
    Saisir(page, "Enregistrement_Nom", "ma\ntin ");
    Saisir(page, "Enregistrement_OptionRepertoire", "/pod\ncasts");
    EXPECT_EQ(TexteDe(page, "Enregistrement_NomLabel2"), NomEnregistrement("ma tin", Maintenant()));

    emission->setCurrentText("Midi");
    EXPECT_FALSE(Trouver(page, "Enregistrement_OptionNom")->isEnabled());
    Trouver<QGroupBox>(page, "Enregistrement_Enregistrer")->setChecked(true);
    // Position 2 is Midi, whose id stays 3. The recording name keeps "Midi", as the defaults were
    // filled in when the box was ticked, before the renaming.
    m_emissions.Renommer(2, "À table");
    EXPECT_EQ(emission->currentIndex(), 0);

    // The page's edits reach the service a little later, so the rows are read only once Midi's box
    // has been saved.
    ASSERT_TRUE(Attendre([&] { return m_emissions.Emission(Midi)->Enregistrer; }));
    EXPECT_THAT(m_station.Lignes("SELECT enregistrement, source, nom, podcast, podcast_repertoire, podcast_nom, "
                                 "podcast_delai FROM emissions ORDER BY id"),
                ElementsAre("0|0|Aube \\DD-MM-YYYY\\|0|/sons|aube_\\dd_mm_yyyy\\|3",
                            "1|1|ma tin|1|/pod casts|..l'aube|3",
                            "1|1|Midi \\DD-MM-YYYY\\|1|/sons|midi_\\dd_mm_yyyy\\|3"));
    // Midi was given no folder of its own; it is offered the one that Matin uses.
    EXPECT_EQ(m_emissions.Emission(Midi)->Repertoire, m_captation.Repertoire);
}

} // namespace
