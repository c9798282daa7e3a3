/*
 * Checks the titling of RDS encoders, from the cleaning of a title to the exact bytes that reach
 * the encoder. The fixture stores the settings of one encoder, points it at a simulated TCP
 * server, gives a title and starts; each test then changes titles, files or the link and compares
 * the bytes received since its last check. Links are cut or moved to a port that does not answer
 * to see what is sent again. The last tests go through the page, the import of older files and the
 * storage of the settings.
 */
#include "core/database/configuration.h"
#include "core/files/folders.h"
#include "titling/rds/encoders.h"
#include "titling/ui/rds/encoder_frame.h"
#include "titling/ui/rds/rds_page.h"

#include "support/servers/server.h"
#include "support/servers/stand_in.h"
#include "support/support.h"
#include "support/test_station.h"
#include "support/ui/pages.h"

#include <QTabWidget>

using namespace Qt::StringLiterals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The simulated encoder is declared before the manager, so it is destroyed after it and outlives
// the link.
struct Rds : testing::Test, TStationEssai
{
    TServeurSimule Encodeur{TServeurSimule::Mode::Tcp};
    TGestionRDS Gestion{Contexte};
    // How many of the bytes received are already checked. The server's buffer goes on growing
    // across reconnections, so this position stays valid after a hang-up.
    qsizetype DejaVu = 0;

    TDiffuseurRDS& Diffuseur() { return *Gestion.Diffuseurs().front(); }

    // The caller's lines land in the section of the first encoder, ahead of the link settings. The
    // title is given before the start, so it is the first thing sent, "a" going out as
    // `PS_TEXT=A`; `std::nullopt` starts without one.
    void Charger(const QString& reglages, const std::optional<QString>& titre = u"a"_s)
    {
        EcrireConfiguration(
            Base, "RDS",
            "[General]\nNombre=1\n[Diffuseur 1]\n" + reglages +
                "\nActif=1\nDelai=50\nLiaison=1\nHote=127.0.0.1\nPortTcp=" + QString::number(Encodeur.Port()));
        Gestion.Charger();
        if (titre) Gestion.NouveauTitre(*titre);
        Gestion.Demarrer();
    }

    /// Waits until the encoder has just received these bytes.
    void Recoit(const QByteArray& octets)
    {
        // The result of the wait is ignored because the comparison below says more: it shows the
        // missing bytes, and any surplus ones too, since it takes all that came after `DejaVu`.
        std::ignore = Attendre([&] { return Encodeur.Recu().size() >= DejaVu + octets.size(); });
        EXPECT_EQ(Encodeur.Recu().mid(DejaVu), octets);
        DejaVu = Encodeur.Recu().size();
    }

    void Annoncer(const QByteArray& texte, const QByteArray& prioritaire)
    {
        Deposer(Dossier.filePath("annonce.ini"),
                "[diffusion]\r\nInformation = " + texte + "\r\nprioritaire=" + prioritaire);
    }
    QString AvecAnnonce()
    {
        return "SansReponse=1\nAnnonceDepart=on\nAnnonceArret=off\nAnnonceFichier=" + Dossier.filePath("annonce.ini");
    }
};

} // namespace

TEST(RdsRules, PreparesTitlesAndKeepsThemOnOneLine)
{
    // Letters lose their accents and become capitals, the ligature becomes two letters, and the
    // long dash and the braces become underscores.
    EXPECT_EQ(NettoyerTitre("Élodie & Zoë – Café {live} cœur", {}), "ELODIE & ZOE _ CAFE _LIVE_ COEUR");
    EXPECT_EQ(NettoyerTitre("café", {true, false, false, false}), "CAFé");
    // The 65 characters are too many, and the cut leaves no space at the end: the 63 letters
    // remain.
    EXPECT_EQ(NettoyerTitre(QString(63, u'A') + " B", {}), QString(63, u'A'));
    // CR and LF each become a space, otherwise the rest of the title would reach the encoder as a
    // command of its own.
    EXPECT_EQ(LigneDeTitrage("RT", "a\r\nRESET"), "RT=a  RESET");
    // Ports are sorted by number, COM2 before COM10, each listed once, and names without a number
    // come last.
    EXPECT_THAT(ListerPortsSerie({"COM10", "modem", "COM2", "COM1", "COM2"}),
                ElementsAre("COM1", "COM2", "COM10", "modem"));
}

TEST_F(Rds, TheTriggerRunsItsCommandsOnceAndHoldsOnlyItsFirstTitleBack)
{
    // The spaces kept by the quotes around the opening command are trimmed before it is sent.
    Charger("SansReponse=1\nDeclencheur=PUB\nPasTitrer=1\nOuverture 1=\" TA=1 \"\nOuverture=1\nFermeture "
            "1=TA=0\nFermeture=1");
    Recoit("PS_TEXT=A\r\n");
    for (const char* titre : {"PUB 1", "PUB 2", "PUB 2", "Song"})
        Gestion.NouveauTitre(titre);
    // PUB 1 opens the trigger and is held back, so only `TA=1` goes. PUB 2 is sent as a title
    // without commands, its repetition sends nothing, and Song closes the trigger with `TA=0`
    // ahead of its own title.
    Recoit("TA=1\r\nPS_TEXT=PUB 2\r\nTA=0\r\nPS_TEXT=SONG\r\n");
}

TEST_F(Rds, AnAnnouncementHoldsTitlesBackAndEveryStartTextGetsItsStop)
{
    Charger(AvecAnnonce());
    Recoit("PS_TEXT=A\r\n");
    Annoncer("Flash", "1");
    Recoit("PS_TEXT=on\r\nPS_TEXT=FLASH\r\n");
    // This title waits as long as the file holds a text, priority or not, and goes out once the
    // text is empty.
    Gestion.NouveauTitre("b");
    Annoncer("Suite", "TRUE");
    Recoit("PS_TEXT=SUITE\r\n");
    // The text has not changed but its priority ends, so the stop text goes out and the text is
    // sent again after it.
    Annoncer("Suite", "0");
    Recoit("PS_TEXT=off\r\nPS_TEXT=SUITE\r\n");
    Annoncer("", "0");
    Recoit("PS_TEXT=B\r\n");
}

TEST_F(Rds, AStartTextThatMetADeadLinkIsSentOnReconnection)
{
    Charger(AvecAnnonce());
    Recoit("PS_TEXT=A\r\n");
    const TPortReserve sourd;
    Diffuseur().Reglages.PortTcp.Definir(sourd.Numero());
    Diffuseur().AppliquerLiaison();
    ASSERT_TRUE(Attendre([&] { return !Diffuseur().Etat().Connecte; }));
    EXPECT_THAT(Diffuseur().Etat().Erreur->toStdString(), HasSubstr(std::to_string(sourd.Numero()) + " : "));
    Annoncer("Flash", "1");
    // The announcement must be noticed while the link is down, or the start text would simply be
    // sent on the new link and the test would prove nothing.
    ASSERT_TRUE(Attendre([&] { return Diffuseur().Etat().Annonce; }));

    Diffuseur().Reglages.PortTcp.Definir(Encodeur.Port());
    Diffuseur().AppliquerLiaison();
    Recoit("PS_TEXT=on\r\nPS_TEXT=FLASH\r\n");
}

TEST_F(Rds, TriggerCommandsOutliveADeadLinkAndAHangUp)
{
    Charger(
        "SansReponse=1\nDeclencheur=PUB\nPasTitrer=1\nOuverture 1=TA=1\nOuverture=1\nFermeture 1=TA=0\nFermeture=1");
    Recoit("PS_TEXT=A\r\n");
    Gestion.NouveauTitre("PUB");
    Recoit("TA=1\r\n");

    const TPortReserve sourd;
    Diffuseur().Reglages.PortTcp.Definir(sourd.Numero());
    Diffuseur().AppliquerLiaison();
    ASSERT_TRUE(Attendre([&] { return !Diffuseur().Etat().Connecte; }));
    // The trigger closes while nothing can be sent. On reconnection the closing command still goes
    // out, ahead of the title.
    Gestion.NouveauTitre("b");
    Diffuseur().Reglages.PortTcp.Definir(Encodeur.Port());
    Diffuseur().AppliquerLiaison();
    Recoit("TA=0\r\nPS_TEXT=B\r\n");

    // An empty reply comes once the link has stopped listening.
    bool repondu = false;
    QObject::connect(&Diffuseur(), &TDiffuseurRDS::ReponseEssai, [&] { repondu = true; });
    Diffuseur().Essayer("?");
    ASSERT_TRUE(Attendre([&] { return repondu; }));
    Encodeur.Couper();
    Gestion.NouveauTitre("PUB");
    // The opening command must directly follow the trial request, although the link was cut just
    // before the title came. PUB itself is not sent because of `PasTitrer`.
    EXPECT_TRUE(Attendre([&] { return Encodeur.Recu().contains("?\r\nTA=1\r\n"); }));
}

TEST_F(Rds, AnEncoderFedByTheProgramKeepsWhatItShowsUntilTheFirstTitle)
{
    Charger("SansReponse=1", std::nullopt);
    ASSERT_TRUE(Attendre([&] { return Diffuseur().Etat().Connecte; }));
    Gestion.NouveauTitre("b");
    Recoit("PS_TEXT=B\r\n");
    // The message names the fault this catches: a link opened on default settings would have left
    // an error.
    EXPECT_EQ(Diffuseur().Etat().Erreur, std::nullopt) << "the link opened before its settings came";
}

TEST_F(Rds, AnEncoderThatAlwaysHangsUpIsNotCalledEverFaster)
{
    Encodeur.Repondre(TReponseSimulee::Raccrocher());
    Charger({});
    ASSERT_TRUE(Attendre([&] { return Encodeur.Connexions() >= 3; }));
    // The retries go on but are spaced out. This wait is expected to fail, so it takes the whole
    // second.
    EXPECT_FALSE(Attendre([&] { return Encodeur.Connexions() > 30; }, std::chrono::seconds{1}));
}

TEST_F(Rds, AFileFedEncoderGetsEachTitleOnceAtStartAndAfterAHangUp)
{
    const QString titre = Dossier.filePath("titre.txt");
    Deposer(titre, "Une");
    Charger("SansReponse=1\nSource=1\nFichier=" + titre);
    // The title "a" given by the fixture is not sent: an encoder fed by a file ignores the
    // program's titles.
    Recoit("PS_TEXT=UNE\r\n");
    Encodeur.Couper();
    Deposer(titre, "Deux");
    Recoit("PS_TEXT=DEUX\r\n");
    Deposer(titre, "Trois");
    Recoit("PS_TEXT=TROIS\r\n");
}

TEST_F(Rds, AFileIsTheSourceAndThePageShowsRepliesAndSendsManualCommandsWhileStopped)
{
    Encodeur.Repondre(TReponseSimulee::ResterEnLigne("OK\r\nTEXT=ABC\r\n"));
    Deposer(Dossier.filePath("titre.txt"), "Premi\xE8re\r\nSeconde");
    // Without `SansReponse=1` the link sends "?" by itself, which is why the tests that compare
    // the whole stream set it.
    Charger("Delai=400\nCommande 1=PI=F201\nCommande=1\nSource=1\nFichier=" + Dossier.filePath("titre.txt"));
    TPageRDS page(Gestion);
    // The label keeps the last line of the reply, not the "OK" before it.
    ASSERT_TRUE(
        Attendre([&] { return TexteDe(page, "LabelEmis") == "TEXT=ABC" && Encodeur.Recu().endsWith("?\r\n"); }));
    // The title is the first line of the file, read as Latin-1, where E8 is "è". The page shows it
    // as read, then as cleaned for the encoder.
    EXPECT_EQ(TexteDe(page, "LabelTitreCourant"), "Première");
    EXPECT_EQ(TexteDe(page, "LabelTransmis"), "PREMIERE");

    Saisir(page, "EditRequete", "PI?");
    Cliquer(page, "BoutonRequete");
    ASSERT_TRUE(Attendre([&] { return TexteDe(page, "EditReponse") == "TEXT=ABC"; }));
    EXPECT_THAT(TexteDe(page, "MemoJournal").toStdString(), HasSubstr("< OK TEXT=ABC"));

    // Skips the titles and requests received so far, so that the check below sees only what is
    // sent after the stop.
    DejaVu = Encodeur.Recu().size();
    Cliquer(page, "BoutonEtat");
    Cliquer(page, "BoutonEnvoyer");
    Recoit("PI=F201\r\n");
    EXPECT_TRUE(Attendre([&] { return TexteDe(page, "LabelEtat") == "Arrêté"; }));
}

TEST_F(Rds, TheOlderFilesAreImportedOnceAndTheTextIsReadBackUnchanged)
{
    const QString ancien = DossierSpecial(GenreDossier::DonneesUtilisateur) + "Tarvolen Plugin RDS";
    Deposer(ancien + "/1/flux.ini", "[Flux]\nNom=Nord\n[Titrage]\nSource=C:\\Radio\\TARVOLEN.txt\nPrefixe=\"FM "
                                    "\xFE\"\n[COM]\nPort=COM3\nParit\xE9=Even\n"
                                    "Bits d'arr\xEAt=1,5\n[Commandes]\nLigne 1=A\nLigne 2=B\nLigne 4=D");
    Gestion.Charger();
    // With the old folder gone, whatever is loaded later comes from the base.
    QDir(ancien).removeRecursively();
    Gestion.Enregistrer();
    const QString texte = LireConfiguration(Base, "RDS", {});
    for (const char* lignes : {"[General]\r\nNombre=1\r\n\r\n[Diffuseur "
                               "1]\r\nNom=\"Nord\"\r\nActif=0\r\nSource=0\r\nFichier=\"\"\r\nPrefixe=\"FM \"\r\n",
                               "Port=COM3\r\nVitesse=9600\r\nBits=8\r\nParite=2\r\nBitsArret=1\r\n",
                               "Commande 1=\"A\"\r\nCommande 2=\"B\"\r\nCommande=2\r\n", "AnnonceArret=\"\"\r\n\r\n"})
        EXPECT_THAT(texte.toStdString(), HasSubstr(lignes));

    TGestionRDS relue{Contexte};
    relue.Charger();
    int avertissements = 0;
    QObject::connect(&relue, &TService::Avertir, [&] { ++avertissements; });
    // Without its table, storing fails: adding and removing an encoder each warn and go on,
    // whereas a direct save throws.
    Base.Execute("ALTER TABLE configuration RENAME TO absente");
    relue.Supprimer(relue.Ajouter());
    EXPECT_EQ(avertissements, 2);
    EXPECT_THROW(relue.Enregistrer(), ESqlite);
    // The table comes back empty, so the text compared below was written by the second manager
    // from what it had loaded.
    Base.ExecuterScript("ALTER TABLE absente RENAME TO configuration; DELETE FROM configuration");
    relue.Enregistrer();
    EXPECT_EQ(LireConfiguration(Base, "RDS"), texte);
}

TEST_F(Rds, EncodersAreAddedAndRemovedButTheLastOneStays)
{
    TUtilisateur utilisateur;
    const auto stocke = [&] { return LireConfiguration(Base, "RDS", {}).section("\r\n", 1, 1); };
    Gestion.Charger();
    EXPECT_EQ(stocke(), "Nombre=1") << "a first start stores its encoder at once";
    Gestion.Demarrer();
    TPageRDS page(Gestion);
    EXPECT_FALSE(Trouver(page, "BoutonSupprimer")->isEnabled());
    // Kept before the second encoder is added, so that the click further down removes the first
    // one.
    const QWidget* premier = page.findChild<TCadreDiffuseurRDS*>();
    Cliquer(page, "BoutonAjouter");
    EXPECT_EQ(stocke(), "Nombre=2");

    utilisateur.Repondra(QMessageBox::Yes);
    Cliquer(*premier, "BoutonSupprimer");
    ASSERT_TRUE(Attendre([&] { return Gestion.Diffuseurs().size() == 1; }));
    EXPECT_EQ(stocke(), "Nombre=1");
    // The encoder that stays keeps its number instead of being renamed to 1.
    EXPECT_EQ(Trouver<QTabWidget>(page, "ClasseurRDS")->tabText(0), "Diffuseur RDS 2");
    EXPECT_FALSE(Trouver(page, "BoutonSupprimer")->isEnabled());
}
