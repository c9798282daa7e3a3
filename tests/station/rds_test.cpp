#include "support/linux/program.h"
#include "support/servers/stand_in.h"
#include "support/support.h"

#include <QFile>

TEST(RdsStation, TheTitleReachesATcpAndASerialEncoderAndOutlivesACutLink)
{
    TProgrammeEssai programme;
    const QString titre = programme.Maison() + "/title.txt";
    const QString port = programme.Maison() + "/tty";
    const QString recuEnSerie = programme.Maison() + "/serial";
    TProcessusPrive cable;
    cable.Lancer("socat", {"-u", "PTY,rawer,link=" + port, "CREATE:" + recuEnSerie});
    TServeurSimule encodeur(TServeurSimule::Mode::Tcp);
    ASSERT_TRUE(Attendre([&] { return QFile::exists(port); }));

    Deposer(titre, "Zoë - Été");
    programme.Base().Execute("INSERT INTO titrage_sources VALUES (1, 'Régie', -1, 0, ?, '/', 1, '', 1)", titre);
    programme.Regler("RDS",
                     QString("[General]\nNombre=3\n"
                             "[Diffuseur 1]\nActif=1\nLiaison=1\nHote=127.0.0.1\nPortTcp=%1\n"
                             "CommandeTitrage 1=PS_TEXT=\nCommandeTitrage 2=RT\nCommandeTitrage=2\n"
                             "[Diffuseur 2]\nActif=1\nPort=%2\nVitesse=56000\nSansAccents=0\nNettoyer=0\nMajuscules=0\n"
                             "[Diffuseur 3]\nActif=1\nPort=absent")
                         .arg(encodeur.Port())
                         .arg(port));
    programme.Demarrer();
    EXPECT_TRUE(
        Attendre([&] { return encodeur.Recu().endsWith("PS_TEXT=ZOE - ETE\r\nRT=ZOE - ETE\r\nPS_TEXT?\r\n"); }));
    EXPECT_TRUE(
        Attendre([&] { return ContenuDe(recuEnSerie).endsWith("PS_TEXT=Zo\xEB - \xC9t\xE9\r\nPS_TEXT?\r\n"); }));

    encodeur.Couper();
    Deposer(titre, "Suite&#13;&#10;RESET");
    EXPECT_TRUE(Attendre([&] { return encodeur.Recu().contains("PS_TEXT\r\nPS_TEXT=SUITE"); }));
    EXPECT_TRUE(Attendre([&] { return ContenuDe(recuEnSerie).contains("RESET"); }));
    EXPECT_FALSE(ContenuDe(recuEnSerie).contains("\nRESET"));
    EXPECT_EQ(encodeur.Connexions(), 2);
    EXPECT_TRUE(programme.Quitter());
}
