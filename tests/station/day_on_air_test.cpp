/*
 * Runs the whole program through simulated days and checks its records against what it was given
 * to play. Each test prepares settings or a time zone, starts the program, feeds it titles through
 * the studio file and moves its clock forward. The waits between steps confirm that one event has
 * reached the database, a file or a server before the clock moves on. Once the program has quit,
 * the plays are read back in order, and three of the tests then build declarations, reports or an
 * export from the same database.
 */
#include "morning_show.h"

#include "advertising/reports/advertiser_report.h"
#include "core/crypto/scrambling.h"
#include "core/files/files.h"
#include "library/exchange/exchange_file.h"
#include "library/reports/artist/artist_report.h"
#include "library/reports/declarations/declaration.h"
#include "shows/downloads/download_job.h"

#include "support/linux/sound_server.h"
#include "support/linux/troubles.h"
#include "support/servers/icecast.h"
#include "support/support.h"
#include "support/test_station.h"

#include <QThread>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Members are initialised in the order written, and Maison and Studio are both drawn from
// Programme, so Programme has to stay first.
struct OnAir : testing::Test
{
    TProgrammeEssai Programme;
    QString Maison = Programme.Maison();
    QString Studio = BrancherStudio(Programme);

    // Rows come back in the order they were inserted, not by date, because stored dates run
    // backwards over the autumn change. The inner join drops history rows without a matching
    // title, such as the -1 written when the studio file is emptied.
    QStringList Passages(const QString& colonnes)
    {
        return Programme.Lignes("SELECT " + colonnes +
                                " FROM diffusion_historique H "
                                "JOIN diffusion_playlist_titres T ON T.id = titre_id ORDER BY H.id");
    }

    // Succeeds once the latest play in the database is this title. If the title is already the
    // last one, the wait is met at once and proves nothing, so a title repeated back to back has
    // to be counted instead.
    [[nodiscard]] bool Diffuser(const QString& titre)
    {
        EcrireFichier(Studio, ("Nina Simone - " + titre).toUtf8());
        return Attendre([&] { return Passages("titre").endsWith(titre); });
    }

    /// The program reads its clock file again only every second or two.
    [[nodiscard]] bool DiffuserA(const auto& instant, const QString& titre)
    {
        Programme.DeplacerHorloge(instant);
        // 2100 ms outlasts the longer of those gaps, so the title is dated by the new time and not
        // by the old one.
        QThread::msleep(2100);
        return Diffuser(titre);
    }

    void PreparerLaStation(const TServeurIcecast& icecast, const TServeurVsftpd& ftp)
    {
        TSqliteBase& base = Programme.Base();
        ProgrammerLaMatinale(base, Maison, ftp);

        const QString passe = BrouillerMotDePasse(icecast.Passe);
        base.Execute("INSERT INTO titrage_serveurs VALUES (1, ?, 1, 'admin', ?, '/live', 0, -1)", icecast.Hote(),
                     passe);
        base.Execute("INSERT INTO serveurs (pseudo, adresse, type, login, passe, montage) "
                     "VALUES ('', ?, 1, 'admin', ?, '/live')",
                     icecast.Hote(), passe);
        Programme.Regler("Serveurs_Actif", "-1");
        Programme.ReglerIni("Général", "Délai envoi serveurs", "5");

        // The stored tasks are loaded, extended and handed back as one list, so those already
        // there are part of what is saved. The time is in minutes from midnight: 8 * 60 is 480,
        // the 08:00 to which the test later moves the clock.
        TMagasinTelechargements magasin(base);
        std::vector taches = magasin.Charger();
        taches.push_back({-1, ftp.Url("flash.mp3"), ftp.Login, ftp.Passe, Maison + "/in/", {}, 8 * 60, 1});
        magasin.Enregistrer(taches);

        Deposer(Maison + "/soldes/spot.mp3", "the spot");
        base.Execute("INSERT INTO pub_annonceurs VALUES (1, 'Garage', '', '', '', -1)");
        // 1 << 10 sets bit 10 for the hour of ten. With the minutes setting of 30 below, the break
        // falls at 10:30, and the test moves its clock to 10:28 and 10:30 to match.
        base.Execute("INSERT INTO pub_campagnes VALUES (1, 'Soldes', ?, 1, -1, 127, 1 << 10, 1, 0, 0, 4e9, '')",
                     Maison + "/soldes");
        Programme.Regler("Publicités actif", "-1");
        Programme.Regler("Publicités Minutes", "30");
        Programme.Regler("Publicités Interface Playlist Fichier", Maison + "/pub.m3u");
    }
};

} // namespace

TEST_F(OnAir, ADayEndsWithRecordsThatAgreeWithWhatWasPlayed)
{
    TServeurSonPrive son;
    son.JouerSinus("Studio", 1000);
    const TServeurVsftpd ftp;
    Deposer(ftp.Fichier("flash.mp3"), "the news");
    TServeurIcecast icecast;
    icecast.DemarrerSource();
    icecast.FixerAuditeurs(3);
    PreparerLaStation(icecast, ftp);
    // A row is there before its spot is played: the first wait wants one at 07:50, while the
    // audience of 3 is looked for in the earliest row at 10:30.
    const auto spots = [&] { return Programme.Lignes("SELECT auditeurs FROM pub_diffusions ORDER BY date"); };

    Programme.DeplacerHorloge(Le("2030-01-07 07:50:00"));
    Programme.Demarrer();
    ASSERT_TRUE(Attendre(
        [&] { return Programme.Lignes("SELECT etat FROM statistiques").contains("3") && !spots().isEmpty(); }));
    ASSERT_TRUE(Diffuser("Sinnerman"));
    EXPECT_TRUE(Attendre([&] { return icecast.Titre() == "Nina Simone - Sinnerman"; }));

    Programme.DeplacerHorloge(Le("2030-01-07 08:00:00"));
    const QString emission = Maison + "/Matinale 07-01-2030.mp3";
    ASSERT_TRUE(
        Attendre([&] { return ContenuDe(Maison + "/in/flash.mp3") == "the news" && TailleFichier(emission) > 0; }));
    ASSERT_TRUE(DiffuserA(Le("2030-01-07 09:00:00"), "Feeling Good"));
    // The recording was seen to be non-empty above, so two missing files cannot satisfy this
    // comparison. The remote name carries the same day as year, month, day: 300107.
    EXPECT_TRUE(Attendre([&] { return ContenuDe(ftp.Fichier("m_300107.mp3")) == ContenuDe(emission); }));

    // Two minutes ahead of the break, the playlist file must already name the spot.
    Programme.DeplacerHorloge(Le("2030-01-07 10:28:00"));
    ASSERT_TRUE(Attendre([&] { return ContenuDe(Maison + "/pub.m3u").endsWith("/soldes/spot.mp3"); }));
    Programme.DeplacerHorloge(Le("2030-01-07 10:30:00"));
    ASSERT_TRUE(Attendre([&] { return spots().startsWith("3"); }));

    ASSERT_TRUE(DiffuserA(Le("2030-01-07 23:56:00"), "Sinnerman"));
    // Counted before midnight, so that the one row added by the change of day can be told apart
    // from those of the 7th.
    const qsizetype programmes = spots().size();
    ASSERT_TRUE(DiffuserA(Le("2030-01-08 00:00:00"), "Lilac Wine"));
    EXPECT_TRUE(Attendre([&] { return spots().size() == programmes + 1; }));
    // The program has to be gone before the database is changed below, so that its last writes are
    // in and it no longer competes for the file.
    ASSERT_TRUE(Programme.Quitter());

    // The date column holds local wall time counted as if it were UTC, so 'unixepoch' without
    // 'localtime' gives back the hour on the station's clock.
    EXPECT_THAT(Passages("strftime('%d %H', date, 'unixepoch'), titre, auditeurs"),
                ElementsAre("07 07|Sinnerman|3", "07 09|Feeling Good|3", "07 23|Sinnerman|3", "08 00|Lilac Wine|3"));

    TSqliteBase& base = Programme.Base();
    // The studio file gives only artist and title, so the other details are filled in here. All
    // titles get them, Lilac Wine included, which leaves its date as the reason for its absence
    // from the declaration.
    base.Execute("UPDATE diffusion_playlist_titres SET duree = 180, auteur = 'Simone', compositeur = 'Simone', "
                 "marque = 'Philips', isrc = 'USPR36500001'");
    TSuiviRapport suivi(
        {}, [](auto...) {}, [](int) {});
    const QDate lundi(2030, 1, 7);
    // The same day as start and end asks for the 7th alone: both plays of Sinnerman, at 07 and 23
    // hours, count, and Lilac Wine, played just after midnight, does not.
    const TDemandeRapportGlobal demande{TTypeRapportGlobal::rgSACEM, lundi,         lundi,
                                        Maison + "/sacem.zip",       "Radio Essai", "AB"};
    ASSERT_EQ(EcrireDeclaration(base, demande, suivi), TBilanRapport::TIssue::Ecrit)
        << suivi.Bilan().Erreurs.join('\n').toStdString();
    const QByteArray declaration = SortieDe("unzip", {"-p", demande.Fichier});
    EXPECT_EQ(declaration.count("SINNERMAN"), 2);
    EXPECT_EQ(declaration.count("FEELING GOOD"), 1);
    EXPECT_EQ(declaration.count("LILAC WINE"), 0);

    GenererRapportAnnonceur(base,
                            {.Fichier = Maison + "/garage.pdf",
                             .Sujet = "Garage",
                             .DonneesPeriodes = {.Historique = true, .Lineaire = false},
                             .Moment = Le("2030-01-08 00:01:00")},
                            {});
    // simplified() turns the runs of spaces and line breaks of the laid-out text into single
    // spaces, so a table row can be matched as one string.
    const QByteArray rapport = SortieDe("pdftotext", {"-layout", Maison + "/garage.pdf", "-"}).simplified();
    EXPECT_THAT(rapport.toStdString(), HasSubstr("07/01/2030 10:30 Soldes 3"));
    // The database also holds the row added for the 8th, but at the report's moment, 00:01, that
    // spot has not been played, so 10:30 may appear just once.
    EXPECT_EQ(rapport.count("10:30"), 1);
}

TEST_F(OnAir, BothChangesOfSummerTimeKeepEveryPlayInItsOrder)
{
    // Instants are given in UTC because a local time between 02:00 and 03:00 happens twice in the
    // autumn night.
    const auto instant = [](const char* date) { return QDateTime::fromString(date, Qt::ISODate); };
    // Has to be set before the start, since a process receives its environment when it is
    // launched. In this notation -1 means one hour ahead of UTC, and the changes fall on the last
    // Sundays of March and October.
    Programme.Variables << "TZ=CET-1CEST,M3.5.0,M10.5.0/3";
    Programme.DeplacerHorloge(instant("2030-03-31T00:50:00Z"));
    Programme.Demarrer();
    ASSERT_TRUE(Diffuser("Hiver"));
    ASSERT_TRUE(DiffuserA(instant("2030-03-31T01:00:00Z"), "Printemps"));
    ASSERT_TRUE(DiffuserA(instant("2030-10-27T00:50:00Z"), "Été"));
    ASSERT_TRUE(DiffuserA(instant("2030-10-27T01:00:00Z"), "Automne"));
    ASSERT_TRUE(Programme.Quitter());

    // 00:50Z is 01:50 in winter time and 01:00Z is 03:00 in summer time. In October 00:50Z is
    // 02:50 and 01:00Z is 02:00 again, so the later play has the earlier date. Four characters
    // keep the tens of minutes, which leaves room for slow steps.
    EXPECT_THAT(Passages("substr(time(date, 'unixepoch'), 1, 4), titre"),
                ElementsAre("01:5|Hiver", "03:0|Printemps", "02:5|Été", "02:0|Automne"));
}

TEST_F(OnAir, ATitleBackAnHourLaterAcrossTheAutumnChangeIsDeclaredAgain)
{
    // Sets the zone for the test's own process, where the declaration is written; the variable
    // below sets it for the program.
    const TFuseauEssai paris{"Europe/Paris"};
    Programme.Variables << "TZ=Europe/Paris";
    const auto instant = [](const char* date) { return QDateTime::fromString(date, Qt::ISODate); };
    // Diffuser cannot confirm the second Xylophone, as the emptied file leaves no title between
    // the two plays; the number of plays can.
    const auto plays = [&](const QString& titre) { return Passages("titre").count(titre); };
    Programme.DeplacerHorloge(instant("2027-10-31T00:56:00Z"));
    Programme.Demarrer();
    ASSERT_TRUE(Diffuser("Xylophone"));
    Programme.DeplacerHorloge(instant("2027-10-31T00:59:00Z"));
    QThread::msleep(2100);
    EcrireFichier(Studio, {});
    // The silence must be recorded before the title returns, or the two plays would be one
    // unbroken title.
    ASSERT_TRUE(Attendre([&] {
        return Programme.Lignes("SELECT titre_id FROM diffusion_historique ORDER BY id DESC LIMIT 1") ==
               QStringList{"-1"};
    }));
    // 63 real minutes later, at 02:59:20 of winter time.
    Programme.DeplacerHorloge(instant("2027-10-31T01:59:20Z"));
    QThread::msleep(2100);
    EcrireFichier(Studio, "Nina Simone - Xylophone");
    ASSERT_TRUE(Attendre([&] { return plays("Xylophone") == 2; }));
    ASSERT_TRUE(DiffuserA(instant("2027-10-31T02:02:00Z"), "Yodel"));
    // Leaves Yodel on air for four minutes, and the pause lets the program read that time before
    // it quits.
    Programme.DeplacerHorloge(instant("2027-10-31T02:06:00Z"));
    QThread::msleep(2100);
    ASSERT_TRUE(Programme.Quitter());

    // By the dates alone the two plays are some three minutes apart, 02:56 and 02:59, although
    // more than an hour passed between them.
    EXPECT_THAT(Passages("substr(time(date, 'unixepoch'), 1, 5), titre"),
                ElementsAre("02:56|Xylophone", "02:59|Xylophone", "03:02|Yodel"));
    TSqliteBase& base = Programme.Base();
    base.Execute("UPDATE diffusion_playlist_titres SET duree = 180, auteur = 'Simone', compositeur = 'Simone', "
                 "marque = 'Philips', isrc = 'USPR36500001'");
    TSuiviRapport suivi(
        {}, [](auto...) {}, [](int) {});
    const QDate dimanche(2027, 10, 31);
    const TDemandeRapportGlobal demande{TTypeRapportGlobal::rgSACEM, dimanche,      dimanche,
                                        Maison + "/sacem.zip",       "Radio Essai", "AB"};
    ASSERT_EQ(EcrireDeclaration(base, demande, suivi), TBilanRapport::TIssue::Ecrit)
        << suivi.Bilan().Erreurs.join('\n').toStdString();
    const QByteArray declaration = SortieDe("unzip", {"-p", demande.Fichier});
    EXPECT_EQ(declaration.count("XYLOPHONE"), 2);
    EXPECT_EQ(declaration.count("YODEL"), 1);
}

TEST_F(OnAir, AReportAndAnExportFromTheSkippedSpringHourStartAtTheChange)
{
    const TFuseauEssai paris{"Europe/Paris"};
    Programme.Variables << "TZ=Europe/Paris";
    const auto instant = [](const char* date) { return QDateTime::fromString(date, Qt::ISODate); };
    Programme.DeplacerHorloge(instant("2027-03-28T00:50:00Z"));
    Programme.Demarrer();
    ASSERT_TRUE(Diffuser("Avant"));
    ASSERT_TRUE(DiffuserA(instant("2027-03-28T01:00:00Z"), "Trois heures"));
    ASSERT_TRUE(DiffuserA(instant("2027-03-28T01:10:00Z"), "Trois heures dix"));
    ASSERT_TRUE(DiffuserA(instant("2027-03-28T01:30:00Z"), "Trois heures et demie"));
    ASSERT_TRUE(Programme.Quitter());

    // 02:30 does not exist on this day, as clocks go from 02:00 to 03:00. The period has to begin
    // at 03:00: read as 03:30, it would start after its own end at 03:20 and lose both expected
    // plays.
    const TDateTime debut = Le("2027-03-28 02:30:00");
    const TDateTime fin = Le("2027-03-28 03:20:00");
    TSqliteBase& base = Programme.Base();
    GenererRapportArtiste(base, {.Fichier = Maison + "/nina.pdf", .Sujet = "Nina Simone", .Debut = debut, .Fin = fin},
                          {});
    const std::string rapport =
        SortieDe("pdftotext", {"-layout", Maison + "/nina.pdf", "-"}).simplified().toStdString();
    EXPECT_THAT(rapport, HasSubstr("28/03/2027 03:00 Trois heures"));
    EXPECT_THAT(rapport, HasSubstr("03:10 Trois heures dix"));
    EXPECT_THAT(rapport, testing::Not(HasSubstr("Avant 5")));
    EXPECT_THAT(rapport, testing::Not(HasSubstr("03:30")));

    TDemandeEchange exportation{Maison + "/export.db", PIE_TitlesDataFull | PIE_HistoryData, debut, fin};
    // Runs on the request before the export, which relies on the same bounds as the report: 03:00
    // and 03:10 are in, 01:50 and 03:30 are out.
    ASSERT_TRUE(ResserrerPeriode(base, exportation));
    ExporterPlaylist(base.DatabaseName(), exportation);
    EXPECT_THAT(LignesDe(TSqliteBase(Maison + "/export.db")
                             .Prepare("SELECT substr(time(date, 'unixepoch'), 1, 5) FROM diffusion_historique")),
                ElementsAre("03:00", "03:10"));
}
