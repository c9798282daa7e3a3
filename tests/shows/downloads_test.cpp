#include "shows/ui/downloads_page.h"

#include "core/time/dates.h"
#include "support/servers/ftp.h"
#include "support/servers/mail.h"
#include "support/servers/php.h"
#include "support/servers/stand_in.h"
#include "support/servers/tls.h"
#include "support/test_station.h"
#include "support/ui/pages.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using enum TDownloadStateForImages;

namespace {

struct Downloads : testing::Test, TStationEssai
{
    TServiceAlertes Alertes{Contexte};
    TServiceTelechargements Service{Contexte, Alertes};

    Downloads() { Service.Charger(); }

    /// Every Monday at 08:00.
    TTelechargement Tache(const QString& url) const
    {
        return {.URLBase = url, .Repertoire = Dossier.filePath("in"), .Heure = 8 * 60, .Jours = 1};
    }

    void Programmer(const TTelechargement& tache)
    {
        if (Service.Liste().empty()) Service.Ajouter({2026, 12, 1});
        Service.Modifier(0, tache);
    }

    /// Whether this tick starts a run, which is then waited for.
    bool Lance(const char* date)
    {
        Service.Battre(Le(date));
        const bool lance = Service.OperationsLongues().testFlag(OperationLongue::Telechargement);
        EXPECT_TRUE(Attendre([this] { return !Service.OperationsLongues(); }));
        return lance;
    }

    QString Journal() { return Service.Journal().Lignes().join(u'\n'); }
};

} // namespace

TEST_F(Downloads, ADatedFileArrivesOnceAtItsMinute)
{
    const TServeurVsftpd ftp;
    Deposer(ftp.Fichier("show_20261221.mp3"), "monday");
    TTelechargement tache = Tache(ftp.Url("show_\\YYYYMMDD\\.mp3"));
    tache.UserName = ftp.Login;
    tache.Password = ftp.Passe;
    Programmer(tache);

    EXPECT_FALSE(Lance("2026-12-21 07:59:59"));
    EXPECT_TRUE(Lance("2026-12-21 08:00:00"));
    EXPECT_FALSE(Lance("2026-12-21 08:00:59"));
    EXPECT_FALSE(Lance("2026-12-22 08:00:00"));
    EXPECT_EQ(ContenuDe(Dossier.filePath("in/show_20261221.mp3")), "monday");
    EXPECT_TRUE(Journal().contains("Téléchargement réussi de show_20261221.mp3. (ftp://"));
}

TEST_F(Downloads, OnTheNightsOfAChangeOfTimeAJobRunsOnceAndNoneIsLostWithTheSkippedHour)
{
    const TFuseauEssai paris{"Europe/Paris"};
    const TServeurSimule serveur(TReponseSimulee::Http("sound"));
    TTelechargement tache = Tache(serveur.Url("/a.mp3"));
    tache.Heure = 2 * 60 + 30;
    tache.Jours = 127;
    Programmer(tache);

    // Each beat, and whether it starts the run of 02:30.
    const std::vector<std::pair<const char*, bool>> nuits[] = {
        {{"2027-10-31 02:29:59", false},
         {"2027-10-31 02:30:00", true},
         {"2027-10-31 02:59:59", false},
         {"2027-10-31 02:00:00", false},
         {"2027-10-31 02:30:00", false},
         {"2027-10-31 03:00:00", false}},
        {{"2027-03-28 01:59:59", false},
         {"2027-03-28 03:00:00", true},
         {"2027-03-28 03:00:30", false},
         {"2027-03-28 03:30:00", false}},
    };
    for (const auto& nuit : nuits) {
        Service.Journal().Vider();
        for (const auto& [date, lance] : nuit)
            EXPECT_EQ(Lance(date), lance) << date;
        EXPECT_EQ(Journal().count("Début du téléchargement de a.mp3."), 1) << nuit.front().first;
        EXPECT_EQ(Journal().count("Téléchargement réussi de a.mp3."), 1) << nuit.front().first;
    }
}

TEST_F(Downloads, KeepsToTheDateRangeAndSkipsWhatCannotRun)
{
    const TServeurSimule serveur(TReponseSimulee::Http("sound"));
    TTelechargement tache = Tache(serveur.Url("/a.mp3"));
    tache.Date = true;
    tache.Debut = {2026, 12, 14};
    tache.Fin = {2026, 12, 21};
    Programmer(tache);
    EXPECT_FALSE(Lance("2026-12-07 08:00:00"));
    EXPECT_TRUE(Lance("2026-12-14 08:00:00"));
    EXPECT_TRUE(Lance("2026-12-21 08:00:00"));
    EXPECT_FALSE(Lance("2026-12-28 08:00:00"));

    tache.Date = false;
    tache.Actif = false;
    for (const TTelechargement& inerte : {tache, Tache("ftps://127.0.0.1/a.mp3"), Tache(serveur.Url("/"))}) {
        Programmer(inerte);
        EXPECT_FALSE(Lance("2027-01-04 08:00:00")) << inerte.URLBase.toStdString();
    }
}

TEST_F(Downloads, AFailureIsRetriedOnceAndThenAlertsWithoutThePassword)
{
    const TServeurSimule absent(TReponseSimulee::Http({}, 404));
    const TServeurSimule script;
    Service.Reglages.AlerteParFenetre.Definir(true);
    Service.Reglages.AlerteParScript.Definir(true);
    Service.Reglages.AdresseAlerte.Definir(script.Url());
    const QSignalSpy fenetres(&Alertes, &TServiceAlertes::FenetreDemandee);
    Programmer(Tache("http://me:hunter2@" + absent.Hote() + "/a.mp3"));

    EXPECT_TRUE(Lance("2026-12-21 08:00:00"));
    EXPECT_TRUE(Journal().contains("reprogrammé de a.mp3 dans 10 mn."));
    EXPECT_FALSE(Lance("2026-12-21 08:09:59"));
    EXPECT_TRUE(fenetres.empty());
    EXPECT_TRUE(Lance("2026-12-21 08:10:00"));
    EXPECT_FALSE(Lance("2026-12-21 08:30:00"));

    EXPECT_EQ(fenetres.size(), 1);
    EXPECT_EQ(absent.Requetes().size(), 6);
    ASSERT_TRUE(Attendre([&] { return !script.Requetes().empty(); }));
    EXPECT_EQ(script.Requetes().first().Champs["fichier"], absent.Url("/a.mp3").toUtf8());
    EXPECT_EQ(script.Requetes().first().Champs["date"].toLongLong(), LocalVersUTC(Le("2026-12-21 08:10:00")));
    EXPECT_FALSE(Journal().contains("hunter2"));
}

TEST_F(Downloads, AnEmptyFileIsAFailureThatIsRetriedAndThenAlerts)
{
    const TServeurSimule vide;
    const QByteArray hier = OctetsAleatoires(5000);
    Deposer(Dossier.filePath("in/a.mp3"), hier);
    Service.Reglages.AlerteParFenetre.Definir(true);
    const QSignalSpy fenetres(&Alertes, &TServiceAlertes::FenetreDemandee);
    TTelechargement tache = Tache(vide.Url("/a.mp3"));
    tache.DeleteDestinationFirst = false;
    Programmer(tache);

    EXPECT_TRUE(Lance("2026-12-21 08:00:00"));
    EXPECT_EQ(Service.Transfert(0).State(), si_Failed);
    EXPECT_TRUE(Journal().contains("reprogrammé de a.mp3 dans 10 mn."));
    EXPECT_TRUE(fenetres.empty());
    EXPECT_TRUE(Lance("2026-12-21 08:10:00"));
    EXPECT_EQ(fenetres.size(), 1);
    EXPECT_EQ(Service.Transfert(0).State(), si_Stopped);

    Service.Tester(0, Le("2026-12-21 09:00:00"));
    EXPECT_TRUE(Attendre([&] { return fenetres.size() == 2; }));
    EXPECT_EQ(Service.Transfert(0).State(), si_Stopped);
    EXPECT_EQ(vide.Requetes().size(), 3);
    EXPECT_FALSE(Journal().contains("réussi"));
    EXPECT_TRUE(ContenuDe(Dossier.filePath("in/a.mp3")) == hier) << "yesterday's file was replaced";
    EXPECT_FALSE(QFile::exists(Dossier.filePath("in/a.mp3.part")));
}

TEST_F(Downloads, TheErrorLineSaysWhyTheTransferFailed)
{
    const TServeurSimule absent(TReponseSimulee::Http({}, 404));
    const TServeurSimule vide;
    const TRelaisTls inconnu(vide.Port());
    const struct
    {
        QString Url;
        QString Raison;
    } cas[] = {
        {absent.Url("/a.mp3"), u"(HTTP 404)"_s},
        {vide.Url("/a.mp3"), '(' + Texte(Msg::FichierRecuVide) + ')'},
        {inconnu.Url("a.mp3"), u"certificate"_s},
    };
    for (const auto& essai : cas) {
        Service.Journal().Vider();
        Programmer(Tache(essai.Url));
        Service.Tester(0, Le("2026-12-21 09:00:00"));
        ASSERT_TRUE(Attendre([&] { return Journal().contains("annulé"); }));
        const QString erreur = Service.Journal().Lignes().filter("Erreur durant le transfert").value(0);
        EXPECT_THAT(erreur.toStdString(),
                    testing::AllOf(testing::HasSubstr(("a.mp3. (" + essai.Url + ") (").toStdString()),
                                   testing::HasSubstr(essai.Raison.toStdString())));
    }
}

TEST_F(Downloads, TheJournalNamesTheJobsOwnSource)
{
    const TServeurSimule miroir(TReponseSimulee::Http("sound"));
    const TServeurSimule serveur(TReponseSimulee::Redirection(miroir.Url("/b.mp3")));
    Programmer(Tache(serveur.Url("/a.mp3")));

    EXPECT_TRUE(Lance("2026-12-21 08:00:00"));
    EXPECT_TRUE(Journal().contains("Téléchargement réussi de a.mp3. (" + serveur.Url("/a.mp3") + ")"));
    EXPECT_FALSE(Journal().contains(miroir.Url("/b.mp3")));
}

TEST_F(Downloads, SavingCancelsTheRetryAndAManualFailureAlertsAtOnce)
{
    Service.Reglages.AlerteParFenetre.Definir(true);
    const QSignalSpy fenetres(&Alertes, &TServiceAlertes::FenetreDemandee);
    const TServeurPhp php;
    Contexte.Radio.CleScripts.Definir("key");
    Service.Reglages.AlerteParScript.Definir(true);
    Service.Reglages.AdresseAlerte.Definir(php.Installer("php_alerte_telechargement.php", "key"));
    const TServeurSimule absent(TReponseSimulee::Http({}, 404));
    Programmer(Tache(absent.Url("/a.mp3")));
    EXPECT_TRUE(Lance("2026-12-21 08:00:00"));
    EXPECT_EQ(Service.Transfert(0).State(), si_Failed);

    Programmer(Tache("gopher://127.0.0.1/a.mp3"));
    EXPECT_EQ(Service.Transfert(0).State(), si_Stopped);
    Service.Tester(0, Le("2026-12-21 09:00:00"));
    EXPECT_TRUE(Attendre([&] { return fenetres.size() == 1 && php.Courriers().size() == 1; }));
    EXPECT_THAT(HtmlDuCourrier(php.Courriers().value(0)), testing::HasSubstr("<p>gopher://127.0.0.1/a.mp3</p>"));
    EXPECT_EQ(Service.Transfert(0).State(), si_Stopped);
}

TEST(DownloadAddresses, ShowNoLoginWhereverItsPasswordTurnsTheAddressAround)
{
    const struct
    {
        QString Adresse;
        QString Affichee;
        bool Inenvoyable;
    } cas[] = {
        {"http://me:hunter2@h/a.mp3", "http://h/a.mp3", false},
        {"ftp://me:p@ss@h:21/a.mp3", "ftp://h:21/a.mp3", false},
        {"http://user:pa/ss@127.0.0.1:8000/f", "http://127.0.0.1:8000/f", true},
        {"http://user:p/a@b/c@h/\\DD\\.mp3", "http://h/\\DD\\.mp3", true},
        {"me:pa/ss@h/f", "h/f", true},
        {"ftp://user:12/34@127.0.0.1:2121/f.mp3", "ftp://127.0.0.1:2121/f.mp3", true},
        {"ftp://user:12/3/4@5@h/f.mp3?a@b", "ftp://h/f.mp3?a@b", true},
        {"http://[::1]:8000/a@b.mp3", "http://[::1]:8000/a@b.mp3", false},
        {"ftp://user:pa?ss@host/f", "ftp://host/f", true},
        {"ftp://user:pa#ss@host/f", "ftp://host/f", true},
        {"ftp://user:1?2#3@4@127.0.0.1:18521/a.mp3?x=y@z", "ftp://127.0.0.1:18521/a.mp3?x=y@z", true},
        {"ftp://user:1234?@host/f", "ftp://host/f", true},
        {"http://h:8000/users/@me/f.mp3", "http://h:8000/users/@me/f.mp3", false},
        {"http://[::1]/a@b.mp3", "http://[::1]/a@b.mp3", false},
        {"http://h/f.mp3?mail=a@b", "http://h/f.mp3?mail=a@b", false},
        {"http://h/f.mp3#a@b", "http://h/f.mp3#a@b", false},
        {"http://h?f", "http://h?f", false},
    };
    for (const auto& [adresse, affichee, inenvoyable] : cas) {
        EXPECT_EQ(SansIdentifiants(adresse), affichee) << adresse.toStdString();
        EXPECT_EQ(LoginInenvoyable(adresse), inenvoyable) << adresse.toStdString();
    }
}

TEST_F(Downloads, JobsKeepTheirStoredForm)
{
    const TTelechargement tache{1,  "ftp://h/a", "me",           "hunter2",     "/in/", "b",   485, 65,
                                50, true,        {2026, 12, 21}, {2027, 1, 21}, true,   false, true};
    Programmer(tache);
    Service.Dupliquer(0);

    EXPECT_EQ(Lignes("SELECT id, heure, jours, date, debut, fin, actif, supprimer, passif, passe = 'hunter2' FROM "
                     "telechargements"),
              (QStringList{"1|485|65|-1|46377|46408|-1|0|-1|0", "2|485|65|-1|46377|46408|0|0|0|0"}));
    EXPECT_TRUE(TMagasinTelechargements(Base).Charger().front() == tache);
}

TEST_F(Downloads, ThePageEditsRunsAndStopsAJob)
{
    const TServeurSimule serveur(
        TReponseSimulee::ResterEnLigne("HTTP/1.1 200 OK\r\nContent-Length: 8192\r\n\r\n" + QByteArray(4096, 'x')));
    TUtilisateur utilisateur;
    TPageTelechargements page(Service);
    Cliquer(page, "Telechargements_Ajouter");

    Saisir(page, "Telechargements_Source", " ");
    Cliquer(page, "Telechargements_Valider");
    EXPECT_EQ(utilisateur.Messages, QStringList{Texte(Msg::DonneesVides)});
    Saisir(page, "Telechargements_Source", "FTPS://host/a.mp3");
    EXPECT_TRUE(Trouver(page, "Telechargements_ModePassif")->isEnabled());
    Saisir(page, "Telechargements_Source", serveur.Url("/mix.mp3"));
    EXPECT_FALSE(Trouver(page, "Telechargements_ModePassif")->isEnabled());
    utilisateur.Choisira(Dossier.path());
    Cliquer(page, "Telechargements_Repertoire2");
    Trouver<QDateEdit>(page, "Telechargements_Date_Fin")->setDate({2020, 1, 2});

    utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(page, "Telechargements_Test");
    EXPECT_EQ(Service.Liste()[0].Debut, QDate(2020, 1, 2));
    ASSERT_TRUE(Attendre([&] { return QFileInfo(Dossier.filePath("mix.mp3.part")).size() == 4096; }));
    EXPECT_FALSE(Trouver(page, "Telechargements_Supprimer")->isEnabled());
    Capturer(page, "downloads");

    Cliquer(page, "Telechargements_Test");
    EXPECT_EQ(TexteDe(page, "Telechargements_Test"), "&Tester");
    EXPECT_TRUE(Attendre([&] { return !QFile::exists(Dossier.filePath("mix.mp3.part")); }));
    Trouver<QAction>(page, "InitialiserFichier")->trigger();
    EXPECT_TRUE(QFile::exists(Dossier.filePath("mix.mp3")));

    utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(page, "Telechargements_Supprimer");
    EXPECT_FALSE(Trouver(page, "Telechargements_Test")->isEnabled());
    EXPECT_TRUE(Lignes("SELECT id FROM telechargements").empty());
}

TEST_F(Downloads, ALineBreakPastedIntoAFieldIsStoredAsTheOneLineThatTheFieldShows)
{
    TPageTelechargements page(Service);
    Cliquer(page, "Telechargements_Ajouter");
    const struct
    {
        const char* Champ;
        QString Colle;
        QString TTelechargement::*Membre;
        QString Garde;
    } cas[] = {
        {"Telechargements_Source", "ftp://127.0.0.1:2121/\nf.mp3", &TTelechargement::URLBase,
         "ftp://127.0.0.1:2121/ f.mp3"},
        {"Telechargements_Source", "\r\nhttp://h/a.mp3\r\n", &TTelechargement::URLBase, "http://h/a.mp3"},
        {"Telechargements_Nom", "nom\nsuite", &TTelechargement::Nom, "nom suite"},
        {"Telechargements_Nom", "nom\r\n\r\nsuite\u2029", &TTelechargement::Nom, "nom suite"},
        {"Telechargements_Login", "me\r\n", &TTelechargement::UserName, "me"},
        {"Telechargements_Passe", "p@ss\n", &TTelechargement::Password, "p@ss"},
        {"Telechargements_Passe", "p@\rss ", &TTelechargement::Password, "p@ ss "},
    };
    for (const auto& [champ, colle, membre, garde] : cas) {
        Saisir(page, champ, colle);
        EXPECT_EQ(Trouver<QLineEdit>(page, champ)->text(), garde) << champ;
        Cliquer(page, "Telechargements_Valider");
        EXPECT_EQ(Service.Liste()[0].*membre, garde) << champ;
        const QString lignes = TexteDe(page, "Telechargements_Info2") + TexteDe(page, "Telechargements_Info3") +
                               Trouver<QListWidget>(page, "Telechargements_Liste")->item(0)->text();
        EXPECT_FALSE(lignes.contains(u'\n') || lignes.contains(u'\r')) << champ;
    }
}

TEST_F(Downloads, TheExampleAddressShowsOnlyWhileTheEditorIsInUse)
{
    TPageTelechargements page(Service);
    const auto* source = Trouver<QLineEdit>(page, "Telechargements_Source");
    ASSERT_FALSE(source->isEnabled());
    EXPECT_EQ(source->placeholderText(), "");
    EXPECT_EQ(source->toolTip(), "");

    Cliquer(page, "Telechargements_Ajouter");
    ASSERT_TRUE(source->isEnabled());
    EXPECT_EQ(source->placeholderText(), TServiceTelechargements::ExempleSource);
    EXPECT_TRUE(source->toolTip().contains("example.com")) << source->toolTip().toStdString();
}
