/*
 * Runs the podcast service and its page against a real FTP server and a PHP mail script, on a
 * station database and folder. A podcast is added with a date, Battre is given the time and starts
 * what is due, and the outcome is read from the list, the table, the journal and the server's
 * files. Because Battre takes the time as an argument, an hour's delay costs no waiting. Transfers
 * go on after it returns, so Finir has to come before the results are checked.
 */
#include "components/look/veil.h"
#include "shows/ui/podcast_page.h"

#include "support/servers/ftp.h"
#include "support/servers/mail.h"
#include "support/servers/php.h"
#include "support/test_station.h"
#include "support/ui/pages.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct Podcasts : testing::Test, TStationEssai
{
    // Declared before Service, whose constructor receives it; members are built in this order.
    TServiceAlertes Alertes{Contexte};
    TServicePodcasts Service{Contexte, Alertes};
    const TDateTime Midi = Le("2026-12-21 12:00:00");
    const QString Fichier = Dossier.filePath("a=b #1.mp3");
    const QByteArray Contenu = OctetsAleatoires(600'000);

    Podcasts()
    {
        Service.Charger();
        Deposer(Fichier, Contenu);
    }

    void Viser(const TServeurVsftpd& ftp)
    {
        // The spaces are deliberate: transfers have to work although the address was entered with
        // them.
        Service.Reglages.Hote.Definir(" 127.0.0.1 ");
        Service.Reglages.Port.Definir(ftp.Port());
        Service.Reglages.Login.Definir(ftp.Login);
        Service.Reglages.Passe.Definir(ftp.Passe);
    }

    // Waits for the running transfers, then saves, since Etats reads the table and would otherwise
    // show the states of the last save.
    void Finir()
    {
        EXPECT_TRUE(Attendre([this] { return !Service.OperationsLongues(); }));
        Service.Enregistrer();
    }

    QStringList Etats() { return Lignes("SELECT etat FROM podcasting ORDER BY id"); }
    bool AuJournal(const QString& texte) { return Service.Journal().Lignes().join(u'\n').contains(texte); }
};

} // namespace

TEST(PodcastNames, AreMadeFitForTheWebAndJoinedToTheirFolder)
{
    EXPECT_EQ(NomCompatibleWeb("Émission spéciale (1).mp3"), "emission_speciale_1_.mp3");
    // Small œ is spelled out while the capital stays; the colon, question mark and backslashes
    // survive, and the hyphen becomes an underscore.
    EXPECT_EQ(NomCompatibleWeb("Cœur: Œ 5€? \\DD-MM\\"), "coeur:_Œ_5e?_\\dd_mm\\");

    const auto chemin = [](const char* dossier, const char* nom) {
        return TPodcast{.Nom = "/in/local.mp3", .Repertoire_FTP = dossier, .Nom_FTP = nom}.CheminDistant();
    };
    EXPECT_EQ(chemin("/podcasts", "a/b.mp3"), "/podcasts/ab.mp3");
    EXPECT_EQ(chemin("shows\\2024\\", "a.mp3"), "/shows/2024/a.mp3");
    // Without its slash the remote name is empty, so the local file's name is used instead.
    EXPECT_EQ(chemin("", "/"), "/local.mp3");
}

TEST_F(Podcasts, ArePlannedByDelayOrFixedHourAndKeptInOrder)
{
    // A manual podcast is planned one hour later by default and loses its seconds: 14:25:40 gives
    // 15:25:00.
    Service.AjouterManuel("hour", Le("2026-12-21 14:25:40"));
    Service.AjouterEmission("delay", {}, {}, 3h, Midi);
    Service.Reglages.Emissions.HeureFixe.Definir(true);
    // The date and seconds of this setting are ignored. The delay is added first, then the next
    // 20:00 strictly later is taken: 16:30 gives 19:30, so the 21st; 17:00 gives 20:00 exactly, so
    // the 22nd; 22:00 gives 01:00 on the 22nd, so that same evening.
    Service.Reglages.Emissions.Heure.Definir(Le("2001-01-01 20:00:30"));
    Service.AjouterEmission("equal", {}, {}, 3h, Le("2026-12-21 17:00:00"));
    Service.AjouterEmission("before", {}, {}, 3h, Le("2026-12-21 16:30:00"));
    Service.AjouterEmission("after", {}, {}, 3h, Le("2026-12-21 22:00:00"));

    QStringList plan;
    for (const TPodcast& podcast : Service.Liste())
        plan << podcast.Nom + QDateTime(JourDe(podcast.Date), HeureDe(podcast.Date)).toString(" dd hh:mm:ss");
    EXPECT_EQ(plan, (QStringList{"delay 21 15:00:00", "hour 21 15:25:00", "before 21 20:00:00", "equal 22 20:00:00",
                                 "after 22 20:00:00"}));
}

TEST_F(Podcasts, AnOverdueOneFailsAtStart)
{
    // The negative delay dates this one an hour back. The second service, loading the same table,
    // marks it as failed (-1), while the later ones stay pending (1).
    Service.AjouterEmission(Fichier, {}, {}, -1h, Maintenant());
    Service.AjouterEmission(Fichier, {}, {}, 1h, Maintenant());
    Service.Enregistrer();

    TServicePodcasts relance{Contexte, Alertes};
    relance.Charger();
    relance.AjouterManuel(Fichier, Maintenant());
    relance.Enregistrer();
    EXPECT_EQ(Etats(), (QStringList{"-1", "1", "1"}));
}

TEST_F(Podcasts, ADueOneArrivesIdenticalAndLeavesTheList)
{
    const TServeurVsftpd ftp;
    Viser(ftp);
    QFile::setPermissions(Fichier, QFile::ReadOwner);
    // The folder is given without its closing slash, which the joining has to supply, and the name
    // holds characters that are special in a URL.
    Service.AjouterEmission(Fichier, ftp.Fichier({}).chopped(1), "été #1 100%?.mp3", 1h, Midi);

    // Nothing may start a minute early, and the exact due time already counts as due.
    Service.Battre(Midi + 59min);
    EXPECT_FALSE(Service.OperationsLongues());
    Service.Battre(Midi + 1h);
    Finir();

    EXPECT_EQ(ContenuDe(ftp.Fichier("été #1 100%?.mp3")), Contenu);
    EXPECT_TRUE(Service.Liste().empty() && Etats().empty());
    EXPECT_TRUE(AuJournal("Podcasting correctement terminé de : a=b #1.mp3"));
}

TEST_F(Podcasts, AFailedOneStaysAndAlertsOnce)
{
    const TServeurVsftpd ftp;
    const TServeurPhp php;
    Viser(ftp);
    Service.Reglages.Passe.Definir("wrong");
    Contexte.Radio.CleScripts.Definir("key");
    Service.Reglages.AdresseAlerte.Definir(php.Installer("php_alerte_podcasting.php", "key"));
    Service.Reglages.AlerteParScript.Definir(true);
    Service.AjouterEmission(Fichier, ftp.Fichier({}), {}, 0h, Midi);
    Service.AjouterEmission("/missing.mp3", {}, {}, 0h, Midi);

    // Finir lets the work of one beat end before the next. A failed entry taken up again by a
    // later beat would log in again and raise the count of PASS commands below.
    for (int battement = 0; battement < 3; ++battement) {
        Service.Battre(Midi);
        Finir();
    }

    EXPECT_EQ(Etats(), (QStringList{"-1", "-1"}));
    EXPECT_EQ(ftp.Dialogue().count("\"PASS "), 4);
    EXPECT_TRUE(AuJournal("Problème de transfert durant le podcasting de : a=b #1.mp3 (login ou mot de passe refusé)"));
    EXPECT_TRUE(AuJournal("(fichier inaccessible ?) durant le podcasting de : missing.mp3"));
    ASSERT_TRUE(Attendre([&] { return php.Courriers().size() == 1; }));
    EXPECT_THAT(HtmlDuCourrier(php.Courriers().first()),
                testing::HasSubstr(
                    u"<b>%1</b><br>Destination : <b>%2</b>"_s.arg(Fichier, ftp.Fichier("a=b #1.mp3")).toStdString()));
    // The alert switches itself off once sent, which is why two failures give a single mail.
    EXPECT_FALSE(Service.Reglages.AlerteParScript.Valeur());
}

TEST_F(Podcasts, AnEmptyListIsVeiled)
{
    TPagePodcast page(Service);
    page.show();
    const auto* voile = Trouver<QTableView>(page, "Upload_Liste")->findChild<TVoileListe*>();
    ASSERT_TRUE(voile);
    EXPECT_TRUE(voile->isVisible());
    Service.AjouterEmission("/shows/morning.mp3", {}, {}, 48h, Maintenant());
    EXPECT_FALSE(voile->isVisible());
}

TEST_F(Podcasts, ThePagePlansInterruptsAndCancels)
{
    const TServeurVsftpd ftp;
    Viser(ftp);
    // Slows the upload so that it is still running when the page interrupts it.
    Service.Reglages.Debit.Definir(5);
    TUtilisateur utilisateur;
    TPagePodcast page(Service);
    const QAbstractItemModel& liste = *Trouver<QTableView>(page, "Upload_Liste")->model();
    const QString distant = ftp.Fichier("ab.mp3");

    utilisateur.Choisira(Fichier);
    Cliquer(page, "Upload_Ajouter");
    EXPECT_EQ(liste.index(0, 0).data().toString(), "a=b #1.mp3");
    Saisir(page, "Upload_OptionsRepertoireFTP", ftp.Fichier({}));
    Saisir(page, "Upload_OptionsNomFTP", "a/b.mp3");
    // This changes the list while the fields are being edited. Due in 48 hours, the entry also
    // stays pending to the end of the test.
    Service.AjouterEmission("/shows/morning.mp3", {}, {}, 48h, Maintenant());
    EXPECT_EQ(TexteDe(page, "Upload_OptionsNomFTP"), "ab.mp3") << "typing survives the end of a show";
    Cliquer(page, "Upload_OptionsProgrammationMaintenant");
    Cliquer(page, "Upload_Options1Valider");

    Service.Battre(Maintenant());
    ASSERT_TRUE(Attendre([&] { return QFileInfo(distant).size() > 0; }));
    EXPECT_FALSE(Trouver(page, "Upload_OptionsNomFTP")->isEnabled());
    Capturer(page, "podcasts");
    utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(page, "Upload_Options1Interrompre");
    Finir();
    // An interrupted upload leaves no partial file on the server.
    EXPECT_FALSE(QFile::exists(distant));
    EXPECT_EQ(liste.index(0, 1).data().toString(), "Echec");
    EXPECT_TRUE(AuJournal("Podcasting stoppé de"));

    utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(page, "Upload_Supprimer");
    Finir();
    EXPECT_EQ(Etats(), QStringList{"1"});
    EXPECT_EQ(TexteDe(page, "Upload_OptionsFichier"), "/shows/morning.mp3");
}

TEST_F(Podcasts, ThePortTakesEveryDigitTypedAndKeepsWithinItsRange)
{
    TPagePodcast page(Service);
    auto* port = Trouver<QSpinBox>(page, "FTP_Port");
    // What is typed, what the field shows at once, and the value after Return. Too large a number
    // is capped while typing, whereas 0 and an empty field are left alone until Return turns them
    // into 1.
    const struct
    {
        const char* Frappe;
        const char* Affiche;
        int Valeur;
    } cas[] = {
        {"70000", "65535", 65535}, {"2121", "2121", 2121}, {"0", "0", 1}, {"", "", 1}, {"999999", "65535", 65535}};
    for (const auto& essai : cas) {
        port->selectAll();
        QTest::keyClick(port, Qt::Key_Backspace);
        QTest::keyClicks(port, essai.Frappe);
        EXPECT_EQ(port->text(), essai.Affiche) << essai.Frappe;
        QTest::keyClick(port, Qt::Key_Return);
        EXPECT_EQ(Service.Reglages.Port.Valeur(), essai.Valeur) << essai.Frappe;
        EXPECT_EQ(port->text(), QString::number(essai.Valeur)) << essai.Frappe;
    }
}
