#include "core/downloads/download.h"
#include "core/language/texts.h"
#include "core/text/url.h"

#include "support/language.h"
#include "support/servers/ftp.h"
#include "support/servers/php.h"
#include "support/servers/stand_in.h"
#include "support/servers/tls.h"
#include "support/support.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using enum TDownloadStateForImages;

namespace {

struct Download : testing::Test
{
    QTemporaryDir Dossier;
    const QString Destination = Dossier.filePath("new/show.mp3");
    const QString Partiel = Destination + ".part";
    const QByteArray Contenu = OctetsAleatoires(400'000);
    TIndyDownloadableFile Fichier;

    TDownloadStateForImages Issue()
    {
        EXPECT_TRUE(Attendre([this] { return Fichier.State() != si_Downloading; }));
        return Fichier.State();
    }

    TReponseSimulee Debut(qsizetype taille) const
    {
        TReponseSimulee reponse = TReponseSimulee::Http(Contenu, 200, "Accept-Ranges: bytes\r\n");
        reponse.Octets.chop(Contenu.size() - taille);
        return reponse;
    }
};

} // namespace

TEST_F(Download, ResumesAWebServerThatHangsUpHalfWay)
{
    const TServeurPhp php;
    php.Publier("show.mp3", Contenu);
    php.Publier("cut.php", R"(<?php $all = file_get_contents('show.mp3'); $size = strlen($all);
        header('Accept-Ranges: bytes');
        if (!isset($_SERVER['HTTP_RANGE'])) { header("Content-Length: $size"); exit(substr($all, 0, $size / 2)); }
        file_put_contents('range', $_SERVER['HTTP_RANGE']);
        $from = (int) substr($_SERVER['HTTP_RANGE'], 6);
        header("Content-Range: bytes $from-" . ($size - 1) . "/$size", true, 206);
        echo substr($all, $from);)");
    const TRelaisTls tls(php.Port());

    for (const QString& url : {php.Url("cut.php"), tls.Url("cut.php")}) {
        php.Publier("range", {});
        Fichier.Start({{.URL = url, .ReadTimeOut = 0s, .Autorites = tls.Certificat()}, Destination, 1, true});
        EXPECT_EQ(Issue(), si_Succeeded);
        EXPECT_EQ(ContenuDe(Destination), Contenu);
        EXPECT_EQ(ContenuDe(php.Fichier("range")), "bytes=195904-");
        EXPECT_EQ(Fichier.Avancement().Octets, Contenu.size());
    }
    Fichier.Start({{tls.Url("show.mp3")}, Destination});
    EXPECT_EQ(Issue(), si_Failed) << "untrusted certificate";
}

TEST_F(Download, ResumesAnFtpServerKilledHalfWay)
{
    using enum TServeurVsftpd::Tls;
    for (const auto& [tls, passif] : {std::pair{Aucun, false}, {Aucun, true}, {Explicite, true}, {Implicite, false}}) {
        TServeurVsftpd ftp(tls, {"anon_max_rate=400000", "trans_chunk_size=8192"});
        Deposer(ftp.Fichier("été 1.mp3"), Contenu);
        TFichierDistant source{ftp.Url("été 1.mp3"), ftp.Login, ftp.Passe, 0, passif};
        if (tls != Aucun) {
            EXPECT_THROW(Telecharger({source, Destination}, false, {}, {}), EReseau);
            source.Autorites = ftp.Certificat();
        }

        bool coupe = false;
        const auto couper = [&](TAvancement avancement) {
            if (avancement.Octets > 10'000 && !std::exchange(coupe, true)) ftp.Relancer();
        };
        Telecharger({source, Destination, 1, true}, false, couper, {});

        EXPECT_EQ(ContenuDe(Destination), Contenu);
        EXPECT_TRUE(ftp.Dialogue().contains("\"REST "));
        EXPECT_TRUE(tls != Aucun || ftp.Dialogue().contains("\"EPSV") == passif);
    }
}

TEST_F(Download, StartsOverWhenTheServerWillNotContinue)
{
    for (const TReponseSimulee& reponse : {Debut(Contenu.size()), TReponseSimulee::Http("no", 416),
                                           TReponseSimulee::Http("ab", 206, "Content-Range: bytes 7-8/9\r\n")}) {
        TServeurSimule serveur;
        serveur.Repondre([&](const TRequeteRecue& requete) {
            return requete.Entetes.contains("range") ? reponse : Debut(requete.Methode == "HEAD" ? 0 : Contenu.size());
        });
        Deposer(Partiel, QByteArray(500'000, 'x'));
        Telecharger({{serveur.Url()}, Destination}, true, {}, {});
        EXPECT_EQ(ContenuDe(Destination), Contenu);
    }
}

TEST_F(Download, AFailureKeepsTheOldFileAndIsReportedOnce)
{
    const TServeurSimule absent(TReponseSimulee::Http("Not found", 404));
    const TServeurSimule coupe(Debut(100));
    Deposer(Destination, "old");

    for (const QString& url : {absent.Url(), coupe.Url(), u"gopher://127.0.0.1/a"_s, u"file:///etc/passwd"_s}) {
        const QSignalSpy echecs(&Fichier, &TIndyDownloadableFile::Failed);
        Fichier.Start({{url}, Destination, 1});
        EXPECT_EQ(Issue(), si_Failed) << url.toStdString();
        EXPECT_EQ(echecs.size(), 1);
        EXPECT_EQ(ContenuDe(Destination), "old");
    }
    EXPECT_EQ(absent.Requetes().size(), 2);
}

TEST_F(Download, AFailureThatAStationMeetsSaysWhyInTheWindowsLanguage)
{
    const TServeurSimule absent(TReponseSimulee::Http("Not found", 404));
    const TServeurVsftpd ftp;
    Deposer(ftp.Fichier("a.mp3"), "sound");
    const QString dossier = Dossier.filePath("folder");
    QDir().mkpath(dossier + "/inside");
    const struct
    {
        TFichierDistant Source;
        QString Destination;
        Msg Raison;
    } cas[] = {
        {{u"http://127.0.0.1:1/a.mp3"_s}, Destination, Msg::RaisonServeurInjoignable},
        {{absent.Url("/a.mp3")}, Destination, Msg::RaisonFichierIntrouvable},
        {{ftp.Url("a.mp3"), ftp.Login, u"wrong"_s}, Destination, Msg::RaisonLoginRefuse},
        {{ftp.Url("a.mp3"), ftp.Login, ftp.Passe}, dossier, Msg::RaisonPasUnFichier},
    };
    for (const QString& langue : {LangueFrancaise, u"Español"_s}) {
        const TLangueEssai essai(langue);
        for (const auto& [source, destination, raison] : cas) {
            Fichier.Start({source, destination, 0});
            EXPECT_EQ(Issue(), si_Failed) << source.URL.toStdString();
            EXPECT_THAT(Fichier.Raison().toStdString(), testing::HasSubstr(Texte(raison).toStdString()))
                << source.URL.toStdString();
        }
    }
}

TEST_F(Download, AnEmptyFileFailsAndLeavesTheDestinationAsItWas)
{
    const TServeurSimule web;
    TServeurVsftpd ftp;
    Deposer(ftp.Fichier("vide.mp3"), {});
    Deposer(Destination, "yesterday's");
    for (const QString& url : {web.Url(), ftp.Url("vide.mp3")}) {
        const QSignalSpy echecs(&Fichier, &TIndyDownloadableFile::Failed);
        Fichier.Start({{url, ftp.Login, ftp.Passe}, Destination});
        EXPECT_EQ(Issue(), si_Failed) << url.toStdString();
        EXPECT_EQ(echecs.size(), 1);
        EXPECT_EQ(ContenuDe(Destination), "yesterday's");
        EXPECT_FALSE(QFile::exists(Partiel));
    }
    EXPECT_EQ(web.Requetes().size(), 1) << "an empty file is no fault of the line";
}

TEST_F(Download, ALoginTypedWithAnAtReachesTheServerAsTheCheckReadsIt)
{
    const TServeurSimule web(TReponseSimulee::Http("the show"));
    const TServeurVsftpd ftp;
    const auto avecLogin = [](QString url) { return url.replace("://"_L1, "://user@dom.example:p@ss@"_L1); };

    ASSERT_TRUE(URLValide(avecLogin(web.Url())));
    Telecharger({{avecLogin(web.Url())}, Destination}, false, {}, {});
    EXPECT_TRUE(web.Recu().contains("Authorization: Basic " + QByteArray("user@dom.example:p@ss").toBase64()));

    // This server knows no such user, but it is asked for the right one.
    EXPECT_THROW(Telecharger({{avecLogin(ftp.Url("show.mp3"))}, Destination, 0}, false, {}, {}), EReseau);
    EXPECT_TRUE(ftp.Dialogue().contains("\"USER user@dom.example\"")) << ftp.Dialogue().toStdString();
}

TEST_F(Download, EachAttemptDeletesTheDestinationFirst)
{
    const TServeurSimule coupe(Debut(100));
    bool recree = false;
    const auto recreer = [&](TAvancement) {
        if (!std::exchange(recree, true)) Deposer(Destination, "old");
    };
    EXPECT_THROW(Telecharger({{coupe.Url()}, Destination, 1, true}, false, recreer, {}), EReseau);
    EXPECT_TRUE(recree);
    EXPECT_FALSE(QFile::exists(Destination));
}

TEST_F(Download, AResumeStartsWhereTheRedirectLed)
{
    const TServeurSimule miroir(TReponseSimulee::ResterEnLigne(Debut(10'000).Octets));
    const TServeurSimule serveur(TReponseSimulee::Redirection(miroir.Url()));
    Fichier.Start({{.URL = serveur.Url(), .UserName = "me", .Password = "secret", .ReadTimeOut = 0s}, Destination});
    ASSERT_TRUE(Attendre([&] { return QFileInfo(Partiel).size() == 10'000; }));

    Fichier.Pause();
    Fichier.Resume();
    ASSERT_TRUE(Attendre([&] { return miroir.Recu().contains("bytes=5904-"); }));
    EXPECT_EQ(serveur.Requetes().size(), 1);
    EXPECT_EQ(Fichier.Demande().Source.URL, serveur.Url());
    EXPECT_FALSE(miroir.Recu().contains("Basic"));
    Fichier.Stop();
}

TEST_F(Download, NoAttemptGoesPastTheRedirectLimit)
{
    // The file lies two redirects away.
    const TServeurSimule fichier(TReponseSimulee::Http("the show"));
    const TServeurSimule relais(TReponseSimulee::Redirection(fichier.Url()));
    const TServeurSimule source(TReponseSimulee::Redirection(relais.Url()));
    for (const auto& [limite, issue] : {std::pair{0, si_Failed}, {1, si_Failed}, {2, si_Succeeded}}) {
        Fichier.Start({{.URL = source.Url(), .RedirectMaximum = limite}, Destination, 1});
        EXPECT_EQ(Issue(), issue) << limite;
        Fichier.Resume();
        EXPECT_EQ(Issue(), issue) << limite;
        EXPECT_EQ(Fichier.Demande().Source.URL, source.Url());
    }
    EXPECT_EQ(relais.Requetes().size(), 5);
    EXPECT_EQ(fichier.Requetes().size(), 2);
}

TEST_F(Download, ARetryAfterARedirectLeavesTheLoginBehind)
{
    const TServeurSimule miroir(Debut(100));
    const TServeurSimule serveur(TReponseSimulee::Redirection(miroir.Url()));
    Fichier.Start({{serveur.Url(), "me", "secret"}, Destination});

    EXPECT_EQ(Issue(), si_Failed);
    EXPECT_TRUE(serveur.Recu().contains("Basic"));
    EXPECT_EQ(miroir.Requetes().size(), 3);
    EXPECT_FALSE(miroir.Recu().contains("Basic"));
}

TEST_F(Download, TwoDownloadsWithOneDestinationTakeTurns)
{
    const TServeurSimule lent(TReponseSimulee::ResterEnLigne(Debut(10'000).Octets));
    const TServeurSimule rapide(TReponseSimulee::Http("the other show"));
    TIndyDownloadableFile premier;
    premier.Start({{.URL = lent.Url(), .ReadTimeOut = 0s}, Destination});
    ASSERT_TRUE(Attendre([&] { return QFileInfo(Partiel).size() == 10'000; }));

    Fichier.Start({{rapide.Url()}, Destination});
    EXPECT_FALSE(Attendre([&] { return !rapide.Requetes().empty(); }, 200ms));
    premier.Stop();

    EXPECT_EQ(Issue(), si_Succeeded);
    EXPECT_EQ(ContenuDe(Destination), "the other show");
    EXPECT_FALSE(QFile::exists(Partiel));
}

TEST_F(Download, PauseKeepsThePartialFileAndStopDeletesIt)
{
    TServeurSimule serveur(TReponseSimulee::ResterEnLigne(Debut(10'000).Octets));
    const QSignalSpy echecs(&Fichier, &TIndyDownloadableFile::Failed);
    Fichier.Start({{.URL = serveur.Url(), .ReadTimeOut = 0s}, Destination});
    ASSERT_TRUE(Attendre([&] { return QFileInfo(Partiel).size() == 10'000; }));

    Fichier.Pause();
    Fichier.Stop();
    EXPECT_EQ(Fichier.State(), si_Paused);
    Fichier.Resume();
    ASSERT_TRUE(Attendre([&] { return serveur.Recu().contains("bytes=5904-"); }));

    Fichier.Stop();
    EXPECT_TRUE(Attendre([&] { return !QFile::exists(Partiel); }));
    EXPECT_EQ(Fichier.State(), si_Stopped);
    EXPECT_TRUE(echecs.empty());
}
