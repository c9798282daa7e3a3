/*
 * Drives the service that puts each break in place for the playout software, as a playlist or as
 * numbered files, and records its listeners. A test plans breaks, starts the service through
 * Configurer, then moves the clock by hand: a beat shortly ahead prepares a break, and a beat at
 * its time counts its spots. Battre waits for the background work after each beat, so that files
 * and table can be read at once. Tests replace the listener count to see when, and with which
 * files in place, a spot is counted.
 */
#include "core/audio/audio_file.h"
#include "core/database/configuration.h"

#include "advertising_fixture.h"

#include <QDir>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

struct Playout : TPublicitesEssai
{
    const TDateTime Heure = DebutJour(Maintenant()) + days{1} + 10h;
    // keep.txt stands for a file that the service did not write: it must still be there once the
    // numbered files are cleared away.
    const QString Sortie = Source("out", "keep.txt");
    TServiceEcrans& Ecrans = Publicites.Ecrans;

    /// A folder with one file, which holds the folder's name.
    QString Source(const QString& nom, const QString& fichier = "a.mp3")
    {
        Deposer(Dossier.filePath(nom + '/' + fichier), nom.toUtf8());
        return Dossier.filePath(nom);
    }

    void Configurer(TTypeInterface type, const char* minutes = "00,30")
    {
        // The minutes have to be stored before the start, which reads them; the other settings go
        // through the running service.
        EcrireConfiguration(Base, "Publicités Minutes", minutes);
        Demarrer();
        Reglages.Interface.Definir(int(type));
        Reglages.Playlist.Definir(Sortie + "/pub.pls");
        Reglages.RepertoireDestination.Definir(Sortie);
        Reglages.Decrochages.Definir(Source("intro"));
        // The closing jingles point at the output folder itself, spelled another way. The expected
        // breaks hold no closing jingle, so the service must not take its own files for jingles.
        Reglages.Raccrochages.Definir(Sortie + "/./");
        Reglages.Logos.Definir(Source("logo"));
        Reglages.Actif.Definir(true);
        Ecrans.Auditeurs = [] { return 15; };
        Achever();
    }

    void Achever()
    {
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(Attendre([&] { return !Ecrans.Occupe() && !Publicites.Configuration.FichiersEnMouvement(); }));
    }

    void Battre(TDateTime date)
    {
        Ecrans.Battre(date);
        Achever();
    }

    /// "name=content" of each MP3 of the output folder, "-" standing for silence.
    QString Fichiers() const
    {
        QStringList fichiers;
        // The sources written by the tests hold a folder's name, a few bytes, so their size cannot
        // be mistaken for that of a silent file.
        for (const QFileInfo& fichier : QDir{Sortie}.entryInfoList({"*.mp3"}, QDir::Files, QDir::Name))
            fichiers << fichier.baseName() + '=' + (fichier.size() == 2115 ? "-" : ContenuDe(fichier.filePath()));
        return fichiers.join(' ');
    }
};

} // namespace

TEST_F(Playout, FileNamesPlaylistsAndSilence)
{
    const std::pair<const char*, const char*> noms[] = {{"pub_?.wav", "pub_7.wav"}, {" ", "pub_7.mp3"},
                                                        {"jingle", "jingle_7.mp3"}, {"a:b?c?.mp3", "ab7c.mp3"},
                                                        {"x.y?z", "x_7.yz"},        {"../x", "._7.x"}};
    // The first ? of the base name takes the number and a later one goes; without any, _7 is added
    // before the extension. "../x" loses its slash, and the "..x" that is left splits at its last
    // dot into "._7.x".
    for (const auto& [masque, nom] : noms)
        EXPECT_EQ(NomFichierPublicite(masque, 7), nom);

    ASSERT_TRUE(EcrirePlaylist(Sortie + "/a.M3U", {"/é.mp3", "/b.mp3"}));
    EXPECT_EQ(ContenuDe(Sortie + "/a.M3U"), "/é.mp3\r\n/b.mp3");
    EXPECT_FALSE(EcrirePlaylist(Sortie + "/missing/a.m3u", {}));

    ASSERT_TRUE(EcrireFichierBlanc(Sortie + "/blanc.mp3"));
    EXPECT_EQ(DureeAudio(Sortie + "/blanc.mp3"), 1);
}

TEST_F(Playout, MinutesKeepTheirDistanceAndAFreshStationUsesAPlaylist)
{
    // Taken in the order of their texts, "10" before "7": of two that are too close, the first goes.
    for (const auto& [stockees, lues] : {std::pair{"7,10,40", "07,40"}, {"30,00,03,30,99,x", "03,30"}}) {
        EcrireConfiguration(Base, "Publicités Minutes", stockees);
        Publicites.Configuration.Charger();
        EXPECT_EQ(Reglages.Minutes.Valeur(), lues) << stockees;
    }
    Demarrer();
    // With minute 03 in force, 59 is four minutes before it across the hour, which is too close,
    // and 58 is five.
    EXPECT_FALSE(Publicites.Configuration.MinuteCompatible(59));
    EXPECT_TRUE(Publicites.Configuration.MinuteCompatible(58));
    EXPECT_TRUE(Publicites.Configuration.ConfigGeneralePublicites().EstPlaylist());
}

TEST_F(Playout, OnlyTheSpotsThatReachThePlaylistCountAsBroadcast)
{
    // Braces are evaluated from left to right, so "ok" gets id 2, the one planned again half an
    // hour later. The last file name contains a line break and would write an entry of its own
    // into the playlist.
    Ecran(Heure, {Campagne("absent", 0, 0, "/nowhere"), Campagne("ok", 0, 0, Source("ok")),
                  Campagne("empty", 0, 0, Source("empty", "notes.txt")),
                  Campagne("forged", 0, 0, Source("forged", "a\nFile9=b.mp3"))});
    Ecran(Heure + 30min, {2});
    Configurer(TTypeInterface::Playlist);

    Battre(Heure - 2min);
    Reglages.Maximum.Definir(6);
    Achever();
    EXPECT_EQ(QString(ContenuDe(Sortie + "/pub.pls")).remove(Dossier.path()),
              "[Playlist]\r\nFile0=/intro/a.mp3\r\nFile1=/ok/a.mp3\r\nNumberOfEntries=2\r\nNextIndex=0");
    Battre(Heure);
    // No beat came ahead of this break to prepare it, so its spot stays at -2, not aired.
    Battre(Heure + 30min);
    EXPECT_EQ(Spots("auditeurs"), "-2 15 -2 -2 -2");
}

TEST_F(Playout, NumberedFilesFollowTheBreaksAndTheSettings)
{
    Ecran(Heure, {Campagne("un", 0, 0, Source("un")), Campagne("wav", 0, 0, Source("wav", "a.wav")),
                  Campagne("trois", 0, 0, Source("trois", "A.MP3"))});
    Configurer(TTypeInterface::Repertoire);
    Ecrans.Auditeurs = [] { return std::nullopt; };

    Battre(Heure - 2min);
    // Slot 0 is the opening, 99 the closing and 1 to 5 the spots. A spot without an MP3 leaves
    // silence in its own slot, so trois stays in slot 3.
    EXPECT_EQ(Fichiers(), "pub_0=intro pub_1=un pub_2=- pub_3=trois pub_4=- pub_5=- pub_99=-");
    // Slot 3 goes before the break airs, so trois is not counted. The -1 of the first spot means
    // that it aired with an unknown number of listeners.
    Reglages.Maximum.Definir(2);
    Battre(Heure);
    EXPECT_EQ(Spots("auditeurs"), "-1 -2 -2");
    Battre(Heure + 28min);
    EXPECT_EQ(Fichiers(), "pub_0=logo pub_1=- pub_2=- pub_99=-");

    Reglages.NomGenerique.Definir("spot");
    Achever();
    EXPECT_EQ(Fichiers(), "spot_0=- spot_1=- spot_2=- spot_99=-");
    Reglages.Interface.Definir(int(TTypeInterface::Playlist));
    Achever();
    EXPECT_EQ(QDir{Sortie}.entryList(QDir::Files), (QStringList{"keep.txt", "pub.pls"}));
}

TEST_F(Playout, EachSpotAirsAndCountsOnceAcrossBothChangesOfTime)
{
    const int campagne = Campagne("un", 0, 0, Source("un"));
    for (const auto ecart : {-30min, 0min, 120min, 180min})
        Ecran(Heure + ecart, {campagne});
    Configurer(TTypeInterface::Repertoire);

    int passages = 0;
    // Numbers the counts, so the table shows their order. The beat at -60 comes when 0 was due and
    // counts the break prepared at -2; the repeated hour then adds nothing. The beat at 180 comes
    // two real minutes after 118 and counts the break of 120, while that of 180 was not prepared.
    Ecrans.Auditeurs = [&] { return Fichiers().contains("=un") ? ++passages : 0; };
    // The clock goes back an hour on reaching Heure, and jumps one two hours later.
    for (const int minute : {-32, -30, -2, -60, -32, -30, -2, 0, 118, 180})
        Battre(Heure + minutes{minute});
    EXPECT_EQ(passages, 3);
    EXPECT_EQ(Spots("auditeurs"), "1 2 3 -2");
}

TEST_F(Playout, OnTheNightsOfAChangeOfTimeEachBreakIsPreparedAndCountedOnce)
{
    const TFuseauEssai paris{"Europe/Paris"};
    const int campagne = Campagne("un", 0, 0, Source("un"));
    Configurer(TTypeInterface::Repertoire, "00,15");
    // Planned once the plan of the coming days is made, which keeps nothing beyond them.
    for (const char* ecran :
         {"2027-03-28 03:00:00", "2027-03-28 03:15:00", "2027-10-31 02:15:00", "2027-10-31 03:00:00"})
        Ecran(Le(ecran), {campagne});
    // The files are taken away after each beat, to see whether the next one writes them again.
    QString enPlace;
    int passages = 0;
    // Looks at the last files written, since the folder itself has been emptied by then.
    Ecrans.Auditeurs = [&] { return enPlace.contains("=un") ? ++passages : 0; };

    // Each beat, and what it prepares: "un" for the spot, "logo" for a break without spots, "" for nothing. In spring
    // the clock jumps from 01:59:59 to 03:00:00; in autumn it goes back from 02:59:59 to 02:00:00.
    const std::vector<std::pair<const char*, const char*>> nuits[] = {
        {{"2027-03-28 01:58:00", "un"},
         {"2027-03-28 03:00:00", ""},
         {"2027-03-28 03:13:00", "un"},
         {"2027-03-28 03:15:00", ""}},
        {{"2027-10-31 02:13:00", "un"},
         {"2027-10-31 02:15:00", ""},
         {"2027-10-31 02:58:00", "logo"},
         {"2027-10-31 02:00:00", ""},
         {"2027-10-31 02:13:00", "logo"},
         {"2027-10-31 02:15:00", ""},
         {"2027-10-31 02:58:00", "un"},
         {"2027-10-31 03:00:00", ""}},
    };
    for (const auto& nuit : nuits) {
        for (const auto& [date, prepare] : nuit) {
            Battre(Le(date));
            const QString ecrits = Fichiers();
            EXPECT_EQ(ecrits.contains("=un")     ? "un"
                      : ecrits.contains("=logo") ? "logo"
                                                 : ecrits,
                      QString(prepare))
                << date;
            // A beat that prepares nothing leaves the earlier break in place, so an empty result
            // must not replace it.
            if (!ecrits.isEmpty()) enPlace = ecrits;
            for (const QFileInfo& fichier : QDir{Sortie}.entryInfoList({"*.mp3"}, QDir::Files))
                QFile::remove(fichier.filePath());
        }
    }
    EXPECT_EQ(passages, 4);
    EXPECT_EQ(Spots("auditeurs"), "1 2 3 4");
}

TEST_F(Playout, TheBreaksThatTheClockShowsAgainAirNoSpotInEitherMode)
{
    const TFuseauEssai paris{"Europe/Paris"};
    const int campagne = Campagne("un", 0, 0, Source("un"));
    Configurer(TTypeInterface::Repertoire, "15,45");
    // The clock goes back from 02:59:59 to 02:00:00 on both nights.
    const std::pair<TTypeInterface, const char*> nuits[] = {{TTypeInterface::Repertoire, "2027-10-31"},
                                                            {TTypeInterface::Playlist, "2028-10-29"}};
    for (const auto& [type, jour] : nuits) {
        const auto heure = [jour](const char* heure) { return Le(u"%1 %2"_s.arg(jour, heure).toUtf8()); };
        for (const char* ecran : {"02:15:00", "02:45:00"})
            Ecran(heure(ecran), {campagne});
        Reglages.Interface.Definir(int(type));
        Achever();
        // What the playout software finds in place at each of its breaks.
        const auto enPlace = [&] {
            const QString ecrits =
                type == TTypeInterface::Playlist ? QString::fromUtf8(ContenuDe(Sortie + "/pub.pls")) : Fichiers();
            return ecrits.contains("un/a.mp3") || ecrits.contains("=un")       ? "un"
                   : ecrits.contains("logo/a.mp3") || ecrits.contains("=logo") ? "logo"
                                                                               : ecrits;
        };
        for (const auto& [lecture, attendu] :
             {std::pair{"02:13:30", "un"}, {"02:43:30", "un"}, {"02:13:30", "logo"}, {"02:43:30", "logo"}}) {
            // The first beat prepares the break and the second reaches it: 02:13:30 plus 90
            // seconds is 02:15:00.
            Battre(heure(lecture));
            Battre(heure(lecture) + 90s);
            EXPECT_EQ(enPlace(), QString(attendu)) << jour << ' ' << lecture;
        }
    }
    EXPECT_EQ(Spots("auditeurs"), "15 15 15 15");
}

TEST_F(Playout, ABreakIsAnnouncedForThreeMinutesOfRealTimeOnEitherSideAcrossAChangeOfTime)
{
    const TFuseauEssai paris{"Europe/Paris"};
    const int campagne = Campagne("un", 0, 0, Source("un"));
    Configurer(TTypeInterface::Playlist, "58");
    for (const char* ecran : {"2027-03-28 01:58:00", "2027-10-31 02:58:00"})
        Ecran(Le(ecran), {campagne});
    QString annonce;
    QObject::connect(&Ecrans, &TServiceEcrans::EcranProche,
                     [&](const QString& titre, const QString& contenu) { annonce = titre + contenu; });
    // In airing order: in spring the clock jumps from 01:59:59 to 03:00:00; in autumn it goes back from 02:59:59 to
    // 02:00:00, and the break of 02:58 that it shows again airs no spot.
    const std::pair<const char*, const char*> battements[] = {
        {"2027-03-28 01:55:00", "01:58"}, {"2027-03-28 03:01:00", "01:58"}, {"2027-03-28 03:02:00", ""},
        {"2027-10-31 02:55:00", "02:58"}, {"2027-10-31 02:01:00", "02:58"}, {"2027-10-31 02:02:00", ""},
        {"2027-10-31 02:55:00", ""},      {"2027-10-31 02:58:00", ""},
    };
    // From 01:58 to 03:01 is three real minutes in spring, as is 02:58 to the second 02:01 in
    // autumn. A minute later the signal has to bring two empty texts, since annonce keeps what it
    // was last given.
    for (const auto& [date, ecran] : battements) {
        Battre(Le(date));
        EXPECT_EQ(annonce, *ecran ? u"Ecran publicitaire de %1- un"_s.arg(ecran) : QString()) << date;
    }
}

TEST_F(Playout, WhatAiredIsRecordedDespiteALateStartAChangedPlanAndAFailedWrite)
{
    Ecran(Heure, {Campagne("Soldes", Annonceur("Garage"), 1, Source("un"))});
    Configurer(TTypeInterface::Playlist);
    // The first beat comes within the last minute, and the break must still be prepared.
    Battre(Heure - 40s);
    // The plan is emptied after the break is prepared, and updates are refused while it airs. The
    // service has to remember what aired, so that Enregistrer can write the row with its rank,
    // names and listeners once the trigger is gone.
    Base.ExecuterScript("DELETE FROM pub_diffusions; CREATE TRIGGER panne BEFORE UPDATE ON pub_diffusions "
                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    Battre(Heure);
    Base.Execute("DROP TRIGGER panne");
    Ecrans.Enregistrer();
    Achever();
    EXPECT_EQ(Spots("rang || nom_campagne || nom_annonceur || auditeurs"), "1SoldesGarage15");
}

TEST_F(Playout, ASpotThatCannotBePlacedIsToldOnce)
{
    Ecran(Heure, {Campagne("Soldes", 0, 0, "/nowhere"), Campagne("Pain", 0, 0, Source("un"))});
    Ecran(Heure + 30min, {1, 2});
    Configurer(TTypeInterface::Playlist);
    QStringList messages;
    // Connected after the start, so that messages from the start are left out. Soldes fails in
    // both breaks, and one message is expected.
    QObject::connect(&Ecrans, &TService::Avertir, [&](const QString& message) { messages << message; });
    Battre(Heure - 2min);
    Battre(Heure + 28min);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Soldes : /nowhere") && !messages[0].contains("Pain"));
}

TEST_F(Playout, ABreakIsAnnouncedForThreeMinutesOnEitherSide)
{
    Ecran(Heure, {Campagne("Soldes", 0, 0, Source("un")), Campagne("absent", 0, 0, "/nowhere")});
    Configurer(TTypeInterface::Playlist);
    QString annonce;
    QObject::connect(&Ecrans, &TServiceEcrans::EcranProche,
                     [&](const QString& titre, const QString& contenu) { annonce = titre + contenu; });
    // Each silent beat follows an announced one, so an empty text shows that the announcement was
    // taken back. The campaign without files is not named in it.
    for (const int ecart : {-3, -4, 3, 4}) {
        Battre(Heure + minutes{ecart});
        EXPECT_EQ(annonce, std::abs(ecart) == 3 ? "Ecran publicitaire de 10:00- Soldes" : "");
    }
}
