#include "core/crypto/scrambling.h"
#include "core/database/configuration.h"
#include "core/database/opening.h"
#include "core/files/ini_file.h"
#include "shows/downloads/download_job.h"

#include "support/linux/program.h"
#include "support/servers/stand_in.h"
#include "support/support.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>

using testing::AllOf;
using testing::HasSubstr;

namespace {

struct Shell : testing::Test
{
    TProgrammeEssai Programme;

    QString Reglage(const QString& cle)
    {
        return Programme.Lignes("SELECT Valeur FROM configuration WHERE Cle = '" + cle + "'").value(0);
    }
    TFichierIni Ini() { return TFichierIni::Charger(Programme.Fichier(".ini")); }
};

} // namespace

TEST_F(Shell, AFirstStartMakesItsPrivateFilesAndQuitsOnRequest)
{
    EXPECT_EQ(Programme.Relancer({"/Q"}), 0);
    EXPECT_FALSE(QFile::exists(Programme.Fichier(".ini")));

    Programme.Lancer();
    ASSERT_TRUE(Attendre([&] { return Programme.FenetreVisible(); }));
    ASSERT_TRUE(Programme.Quitter());

    EXPECT_EQ(Ini().Lire(u"Général", u"Langue"), "Français");
    EXPECT_EQ(Ini().Lire(u"Général", u"Clé de brouillage").size(), 18);
    EXPECT_TRUE(ContenuDe(Programme.Fichier(".lng")).startsWith("\xFF\xFE"));
    for (const char* extension : {".ini", ".db"})
        EXPECT_FALSE(QFile::permissions(Programme.Fichier(extension)) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(QFile::exists(Programme.Fichier(".db-wal")));
    EXPECT_THAT(ContenuDe(Programme.Maison() + "/.config/autostart/Tarvolen.desktop").toStdString(), HasSubstr("/P"));
    EXPECT_EQ(Programme.Journal(), "");
}

TEST_F(Shell, ClosingGoesToTheTrayAndASecondStartBringsTheWindowBack)
{
    Programme.Demarrer();
    Programme.Ecran.Taper(TProgrammeEssai::TitreFenetre, {"alt+F4"});
    ASSERT_TRUE(Attendre([&] { return !Programme.FenetreVisible() && Reglage("Application cachée") == "-1"; }));
    EXPECT_EQ(Programme.Relancer({"/P"}), 0);
    EXPECT_FALSE(Programme.FenetreVisible());

    EXPECT_EQ(Programme.Relancer(), 0);
    EXPECT_TRUE(Attendre([&] { return Programme.FenetreVisible(); }));
    ASSERT_TRUE(Programme.Quitter());
    EXPECT_EQ(Reglage("Application cachée"), "0");
}

TEST_F(Shell, SettingsAreClampedAndSavedAtTheEndOfTheSession)
{
    for (const auto& [cle, valeur] : {std::pair{"Width", "9000"},
                                      {"Format icônes", "7"},
                                      {"Classeur onglet 0", "11"},
                                      {"Classeur onglet 11", "0"},
                                      {"Option nom radio", "Radio Essai"}})
        Programme.Regler(cle, valeur);
    Programme.Demarrer();
    const QString fenetre = Programme.Ecran.Fenetre(" - Radio Essai$");
    ASSERT_NE(fenetre, "");
    // The window manager's frame fits the screen's free area too.
    const auto nombres = [&](const QStringList& arguments) {
        QList<int> valeurs;
        const QString sortie = Programme.Ecran.Executer("xprop", arguments);
        for (const QRegularExpressionMatch& nombre : QRegularExpression("\\d+").globalMatch(sortie))
            valeurs << nombre.captured().toInt();
        return valeurs;
    };
    const auto cadreSurEcran = [&] {
        const QString geometrie = Programme.Ecran.Executer("xdotool", {"getwindowgeometry", "--shell", fenetre});
        const auto valeur = [&](const QString& cle) {
            return QRegularExpression("\\b" + cle + "=(\\d+)").match(geometrie).captured(1).toInt();
        };
        const QList<int> bords = nombres({"-id", fenetre, "_NET_FRAME_EXTENTS"}); // left, right, top, bottom
        const QList<int> zone = nombres({"-root", "_NET_WORKAREA"});              // x, y, width, height
        return bords.size() == 4 && zone.size() >= 4 && valeur("X") - bords[0] >= zone[0] &&
               valeur("X") + valeur("WIDTH") + bords[1] <= zone[0] + zone[2] && valeur("Y") - bords[2] >= zone[1] &&
               valeur("Y") + valeur("HEIGHT") + bords[3] <= zone[1] + zone[3];
    };
    EXPECT_TRUE(Attendre(cadreSurEcran));
    ASSERT_TRUE(Programme.Terminer());

    EXPECT_LE(Reglage("Width").toInt(), 1280);
    EXPECT_EQ(Reglage("Format icônes"), "0");
    EXPECT_EQ(Reglage("Classeur onglet 0"), "11");
    EXPECT_EQ(Reglage("Couleur"), "4227327");
}

TEST_F(Shell, ASnapshotIsRestoredButJunkLeavesTheDataIntact)
{
    Programme.Regler("Option nom radio", "Avant");
    Programme.Lancer({"/N"});
    ASSERT_TRUE(Attendre([&] { return Programme.EnCours(); }));
    ASSERT_TRUE(Programme.Quitter());
    Programme.Regler("Option nom radio", "Après");

    Deposer(Programme.Maison() + "/junk.db", "not a database");
    Programme.ReglerIni("Général", "Database", Programme.Maison() + "/junk.db");
    Programme.Demarrer();
    Programme.Ecran.Taper("^Avertissement$", {"Return"});
    ASSERT_TRUE(Programme.Quitter());
    EXPECT_EQ(Reglage("Option nom radio"), "Après");

    Programme.ReglerIni("Général", "Database", Programme.Fichier(" (2).db"));
    Programme.Demarrer();
    ASSERT_TRUE(Programme.Quitter());
    EXPECT_EQ(Reglage("Option nom radio"), "Avant");
    EXPECT_FALSE(Ini().Contient(u"Général", u"Database"));
}

TEST_F(Shell, AnImportOrderForAFileThatIsGoneIsForgottenWithAMessage)
{
    const QString cle = Programme.Maison() + "/cle/Tarvolen.db";
    Programme.Regler("Option nom radio", "Exportée");
    ASSERT_TRUE(QDir().mkpath(Programme.Maison() + "/cle"));
    ASSERT_TRUE(QFile::copy(Programme.Fichier(".db"), cle + ".ailleurs"));
    Programme.Regler("Option nom radio", "Saisie depuis");

    Programme.ReglerIni("Général", "Database", cle);
    Programme.Demarrer();
    ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Avertissement$").isEmpty(); }));
    Programme.Ecran.Capturer("import-of-a-missing-file");
    Programme.Ecran.Taper("^Avertissement$", {"Return"});
    ASSERT_TRUE(Programme.Quitter());
    EXPECT_FALSE(Ini().Contient(u"Général", u"Database"));
    EXPECT_THAT(Programme.Journal().toStdString(), HasSubstr(cle.toStdString()));

    // The stick is back.
    ASSERT_TRUE(QFile::rename(cle + ".ailleurs", cle));
    Programme.Demarrer();
    ASSERT_TRUE(Programme.Quitter());
    EXPECT_EQ(Reglage("Option nom radio"), "Saisie depuis");
}

TEST_F(Shell, ADatabaseFromAnotherInstallationRunsOnlyOnceItsKeyIsBroughtOrItsPasswordsGivenUp)
{
    const QString autreCle = "AutreInstallation1";
    const QString secrets = "SELECT * FROM configuration WHERE Cle IN ('controle_brouillage', 'FTP Passe')";
    const auto questions = [&] { return Programme.Journal().count("Clé de brouillage"); };
    const auto refuser = [&](const char* capture) {
        const QStringList avant = Programme.Lignes(secrets);
        const qsizetype posees = questions();
        Programme.Lancer();
        ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Avertissement$").isEmpty(); }));
        Programme.Ecran.Capturer(capture);
        // Nothing may run, and so send anything, before the answer; "No" ends the program.
        EXPECT_FALSE(Programme.FenetreVisible());
        Programme.Ecran.Taper("^Avertissement$", {"Escape"});
        EXPECT_TRUE(Programme.AttendreLaFin());
        EXPECT_FALSE(Programme.FenetreVisible());
        EXPECT_EQ(Programme.Lignes(secrets), avant);
        EXPECT_EQ(questions(), posees + 1);
    };
    const auto demarrerSansQuestion = [&] {
        const qsizetype posees = questions();
        Programme.Demarrer();
        ASSERT_TRUE(Programme.Quitter());
        EXPECT_EQ(questions(), posees);
    };

    // Checked under another key.
    AdopterCleBrouillage(Programme.Base(), autreCle);
    Programme.Regler("FTP Passe", BrouillerMotDePasse("hackme", autreCle));
    refuser("database-from-another-installation");
    Programme.ReglerIni("Général", "Clé de brouillage", autreCle);
    for (int demarrage = 0; demarrage < 2; ++demarrage)
        demarrerSansQuestion();
    EXPECT_EQ(DebrouillerMotDePasse(Reglage("FTP Passe"), autreCle), "hackme");

    // Without a check, in an installation that starts for the first time, then imported under a key that reads it
    // wrong.
    SupprimerConfiguration(Programme.Base(), "controle_brouillage");
    ASSERT_TRUE(QFile::remove(Programme.Fichier(".ini")));
    refuser("unchecked-database-in-a-new-installation");
    EXPECT_TRUE(Ini().Lire(u"Général", u"Contrôle de brouillage").isEmpty());
    const QString nouvelle = Ini().Lire(u"Général", u"Clé de brouillage");
    Programme.ReglerIni("Général", "Clé de brouillage", "CleDUnAutrePoste18");
    const QString exportee = Programme.Maison() + "/exportee.db";
    ASSERT_TRUE(QFile::copy(Programme.Fichier(".db"), exportee));
    Programme.ReglerIni("Général", "Database", exportee);
    refuser("unchecked-database-under-another-key");
    refuser("unchecked-database-under-another-key");
    Programme.ReglerIni("Général", "Clé de brouillage", autreCle);
    for (int demarrage = 0; demarrage < 2; ++demarrage)
        demarrerSansQuestion();
    EXPECT_EQ(DebrouillerMotDePasse(Reglage("FTP Passe"), autreCle), "hackme");

    // The old key is lost: the passwords are given up once, and typed again.
    Programme.ReglerIni("Général", "Clé de brouillage", nouvelle);
    Programme.Lancer();
    ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Avertissement$").isEmpty(); }));
    // Enter keeps them: erasing is chosen explicitly.
    Programme.Ecran.Taper("^Avertissement$", {"Return"});
    ASSERT_TRUE(Programme.AttendreLaFin());
    EXPECT_EQ(DebrouillerMotDePasse(Reglage("FTP Passe"), autreCle), "hackme");
    Programme.Lancer();
    ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Avertissement$").isEmpty(); }));
    Programme.Ecran.Taper("^Avertissement$", {"alt+o"});
    ASSERT_TRUE(Attendre([&] { return Programme.FenetreVisible(); }));
    ASSERT_TRUE(Programme.Quitter());
    EXPECT_EQ(Reglage("FTP Passe"), "");
    Programme.Regler("FTP Passe", BrouillerMotDePasse("retapé", nouvelle));
    demarrerSansQuestion();
    EXPECT_EQ(DebrouillerMotDePasse(Reglage("FTP Passe"), nouvelle), "retapé");
}

namespace {

const QString CleAncienne = "CleDeLAncienPoste1";

/// A database that the old installation exported, its passwords stored with its key. Without a check it comes from a
/// version that kept none, whose downloads table held the password in the address.
QString BaseExportee(const QString& fichier, bool avecControle)
{
    FermerBase(OuvrirBase(fichier).Base);
    TSqliteBase base(fichier);
    EcrireConfiguration(base, "FTP Passe", BrouillerMotDePasse("Écoute-2019!", CleAncienne));
    if (avecControle)
        EcrireConfiguration(base, "controle_brouillage", ControleBrouillage(CleAncienne));
    else
        base.ExecuterScript("DROP TABLE telechargements; CREATE TABLE telechargements (id INTEGER PRIMARY KEY, "
                            "source, repertoire, nom, heure, jours, debit_max);"
                            "INSERT INTO telechargements VALUES (4, 'http://moi:tapé-2019@127.0.0.1:9/j.mp3', "
                            "'/tmp', 'j.mp3', 480, 0, 0)");
    return fichier;
}

/// Starts, and quits once the window shows; false when a question comes first, which is answered "Non".
[[nodiscard]] bool DemarrerSansQuestion(TProgrammeEssai& programme)
{
    programme.Lancer({"/M"});
    const auto question = [&] { return !programme.Ecran.Fenetre("^Avertissement$").isEmpty(); };
    if (!Attendre([&] { return programme.FenetreVisible() || question(); })) return false;
    if (!question()) return programme.Quitter();
    programme.Ecran.Taper("^Avertissement$", {"Escape"});
    EXPECT_TRUE(programme.AttendreLaFin());
    return false;
}

QByteArray Empreinte(const QString& fichier)
{
    return QCryptographicHash::hash(ContenuDe(fichier), QCryptographicHash::Sha256);
}

} // namespace

// The way to move a station: the old key line copied in while the new program is stopped, then the import of a
// database that holds a check, and of one from a version that kept none.
TEST(ShellMove, AStationMovesWithItsKeyLineAtTheFirstTryAndKeepsItsPasswordsAsTyped)
{
    for (const bool ecriteALaMain : {false, true}) {
        SCOPED_TRACE(ecriteALaMain ? "INI written by hand" : "started once");
        TProgrammeEssai programme;
        const auto reglage = [&](const QString& cle) {
            return programme.Lignes("SELECT Valeur FROM configuration WHERE Cle = '" + cle + "'").value(0);
        };
        if (!ecriteALaMain) {
            ASSERT_TRUE(DemarrerSansQuestion(programme));
        }
        programme.ReglerIni("Général", "Clé de brouillage", CleAncienne);
        ASSERT_TRUE(DemarrerSansQuestion(programme)) << "its own database, which holds no password";

        for (const bool avecControle : {true, false}) {
            SCOPED_TRACE(avecControle ? "with a check" : "without a check");
            programme.ReglerIni("Général", "Database",
                                BaseExportee(programme.Maison() + (avecControle ? "/a.db" : "/b.db"), avecControle));
            ASSERT_TRUE(DemarrerSansQuestion(programme));
            ASSERT_TRUE(DemarrerSansQuestion(programme));
            EXPECT_EQ(DebrouillerMotDePasse(reglage("FTP Passe"), CleAncienne), "Écoute-2019!");
        }
        EXPECT_EQ(programme.Lignes("SELECT source || '|' || login FROM telechargements"),
                  QStringList{"http://127.0.0.1:9/j.mp3|moi"});
        EXPECT_EQ(DebrouillerMotDePasse(programme.Lignes("SELECT passe FROM telechargements").value(0), CleAncienne),
                  "tapé-2019");
        EXPECT_EQ(programme.Journal().count("Clé de brouillage"), 0);
    }
}

// Imported before the key line is in place: "Non" leaves the database and the INI file as they were, the old download
// address included, so that the key brought afterwards reads every password.
TEST_F(Shell, ANoToTheKeyQuestionLeavesTheFilesAsTheyWere)
{
    ASSERT_TRUE(DemarrerSansQuestion(Programme));
    // A key of this station's own, fixed: under a drawn one the old password could happen to read as typed text.
    Programme.ReglerIni("Général", "Clé de brouillage", "CleDuNouveauPoste2");
    Programme.ReglerIni("Général", "Database", BaseExportee(Programme.Maison() + "/b.db", false));
    EXPECT_FALSE(DemarrerSansQuestion(Programme));
    const QByteArray base = Empreinte(Programme.Fichier(".db")), ini = Empreinte(Programme.Fichier(".ini"));

    EXPECT_FALSE(DemarrerSansQuestion(Programme));
    EXPECT_EQ(Programme.Journal().count("Clé de brouillage"), 2);
    EXPECT_EQ(Empreinte(Programme.Fichier(".db")), base);
    EXPECT_EQ(Empreinte(Programme.Fichier(".ini")), ini);

    Programme.ReglerIni("Général", "Clé de brouillage", CleAncienne);
    ASSERT_TRUE(DemarrerSansQuestion(Programme));
    EXPECT_EQ(DebrouillerMotDePasse(Reglage("FTP Passe"), CleAncienne), "Écoute-2019!");
    EXPECT_EQ(DebrouillerMotDePasse(Programme.Lignes("SELECT passe FROM telechargements").value(0), CleAncienne),
              "tapé-2019");
    EXPECT_EQ(Programme.Journal().count("Clé de brouillage"), 2);
}

// As a version that kept no check left its folder: the database is the key's own, whatever its passwords hold.
TEST_F(Shell, AStationUpgradedInPlaceKeepsItsPasswordsWithoutAQuestion)
{
    const QString signes = "«Radio» × 2 ©";
    Programme.Regler("FTP Passe", BrouillerMotDePasse(signes, CleBrouillage()));
    Programme.Base().ExecuterScript(
        "DROP TABLE telechargements; CREATE TABLE telechargements (id INTEGER PRIMARY KEY, "
        "source, repertoire, nom, heure, jours, debit_max);"
        "INSERT INTO telechargements VALUES (4, 'ftp://moi%40radio:p%40ss%C2%AB@127.0.0.1:9/j.mp3',"
        " '/tmp', 'j.mp3', 480, 0, 0)");
    for (int demarrage = 0; demarrage < 2; ++demarrage)
        ASSERT_TRUE(DemarrerSansQuestion(Programme));
    EXPECT_EQ(Programme.Journal().count("Clé de brouillage"), 0);
    EXPECT_EQ(DebrouillerMotDePasse(Reglage("FTP Passe"), CleBrouillage()), signes);
    EXPECT_EQ(Reglage("controle_brouillage"), ControleBrouillage(CleBrouillage()));
    EXPECT_EQ(Programme.Lignes("SELECT source || '|' || login FROM telechargements"),
              QStringList{"ftp://127.0.0.1:9/j.mp3|moi@radio"});
    EXPECT_EQ(DebrouillerMotDePasse(Programme.Lignes("SELECT passe FROM telechargements").value(0)), "p@ss«");
}

// The station's own INI file, emptied: the question says that its key line is lost, at every start until it is back.
TEST_F(Shell, AnEmptiedSettingsFileAsksForItsOwnKeyLine)
{
    AdopterCleBrouillage(Programme.Base(), CleBrouillage());
    Programme.Regler("FTP Passe", BrouillerMotDePasse("hackme", CleBrouillage()));
    ASSERT_TRUE(DemarrerSansQuestion(Programme));
    const QString ligne = Ini().Lire(u"Général", u"Clé de brouillage");
    Deposer(Programme.Fichier(".ini"), {});
    for (int demarrage = 1; demarrage <= 2; ++demarrage) {
        EXPECT_FALSE(DemarrerSansQuestion(Programme));
        EXPECT_EQ(Programme.Journal().count("a perdu sa ligne « Clé de brouillage »"), demarrage);
        EXPECT_EQ(Programme.Journal().count("une autre installation"), 0);
    }
    Programme.Ecran.Capturer("settings-file-lost-its-key-line");
    Programme.ReglerIni("Général", "Clé de brouillage", ligne);
    ASSERT_TRUE(DemarrerSansQuestion(Programme));
    ASSERT_TRUE(DemarrerSansQuestion(Programme));
    EXPECT_EQ(Programme.Journal().count("a perdu sa ligne"), 2);
    EXPECT_EQ(DebrouillerMotDePasse(Reglage("FTP Passe"), ligne), "hackme");
    EXPECT_EQ(Ini().Lire(u"Général", u"Clé de brouillage disparue"), "");
}

// The rebuild asks as a start does, before it writes anything.
TEST_F(Shell, ARebuildAsksAboutAnotherKeysPasswordsBeforeItWrites)
{
    AdopterCleBrouillage(Programme.Base(), "AutreInstallation1");
    Programme.Regler("FTP Passe", BrouillerMotDePasse("hackme", "AutreInstallation1"));
    Programme.Regler("lest", QString(100'000, u'x'));
    SupprimerConfiguration(Programme.Base(), "lest");
    const QByteArray avant = Empreinte(Programme.Fichier(".db"));

    Programme.Lancer({"/R"});
    ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Avertissement$").isEmpty(); }));
    EXPECT_TRUE(Programme.Ecran.Fenetre("^Tarvolen$").isEmpty());
    Programme.Ecran.Taper("^Avertissement$", {"Escape"});
    EXPECT_TRUE(Programme.AttendreLaFin());
    EXPECT_FALSE(Programme.EnCours());
    EXPECT_EQ(Programme.Journal().count("Clé de brouillage"), 1);
    EXPECT_EQ(Empreinte(Programme.Fichier(".db")), avant);
}

TEST_F(Shell, TheRebuildShrinksTheFileAndComesBack)
{
    Programme.Regler("lest", QString(4'000'000, u'x'));
    SupprimerConfiguration(Programme.Base(), "lest");
    Programme.Regler("Option nom radio", "Gardée");

    Programme.Lancer({"/R"});
    ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre(" - Gard").isEmpty(); }));
    ASSERT_TRUE(Programme.Quitter());
    EXPECT_LT(QFileInfo(Programme.Fichier(".db")).size(), 1'000'000);
}

TEST_F(Shell, TheRebuildSaysWhichTablesLostRowsAndWhereTheFileWasKept)
{
    // A layout without the mount point, which no default fills in.
    Programme.Base().ExecuterScript("DROP TABLE serveurs; CREATE TABLE serveurs (id INTEGER PRIMARY KEY, pseudo, "
                                    "adresse, type, login, passe, actif);"
                                    "INSERT INTO serveurs VALUES (3, 'Nuit', 'hote:8000', 1, 'l', 'p', 1)");

    Programme.Lancer({"/R"});
    ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Avertissement$").isEmpty(); }));
    Programme.Ecran.Capturer("rebuild-losses");
    Programme.Ecran.Taper("^Avertissement$", {"Return"});
    ASSERT_TRUE(Attendre([&] { return Programme.FenetreVisible(); }));
    ASSERT_TRUE(Programme.Quitter());

    const QDir dossier = QFileInfo(Programme.Fichier(".db")).dir();
    const QStringList copies = dossier.entryList({"Tarvolen.db.*.bak"});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_THAT(Programme.Journal().toStdString(),
                AllOf(HasSubstr("(tables : serveurs)"), HasSubstr(copies.first().toStdString())));
    EXPECT_EQ(TSqliteBase(dossier.filePath(copies.first())).Entier("SELECT id FROM serveurs"), 3);
    EXPECT_THAT(Programme.Lignes("SELECT * FROM serveurs"), testing::IsEmpty());
}

TEST_F(Shell, AFailedRebuildIsReportedAndTheProgramComesBack)
{
    Deposer(Programme.Fichier(".db"), "not a database");
    Programme.Lancer({"/R"});
    QString echec;
    ASSERT_TRUE(Attendre([&] { return !(echec = Programme.Ecran.Fenetre("^Erreur$")).isEmpty(); }));
    Programme.Ecran.Taper("^Erreur$", {"Return"});

    // The start that follows meets the same file, and says so in a box of its own.
    ASSERT_TRUE(Attendre([&] {
        const QString fenetre = Programme.Ecran.Fenetre("^Erreur$");
        return !fenetre.isEmpty() && fenetre != echec;
    }));
    Programme.Ecran.Taper("^Erreur$", {"Return"});
    EXPECT_TRUE(Attendre([&] { return !Programme.EnCours(); }));
    EXPECT_EQ(ContenuDe(Programme.Fichier(".db")), "not a database");
}

TEST_F(Shell, ADamagedDatabaseStopsTheStartWithAMessage)
{
    Deposer(Programme.Fichier(".db"), "not a database");
    Programme.Lancer();
    Programme.Ecran.Taper("^Erreur$", {"Return"});
    EXPECT_TRUE(Attendre([&] { return !Programme.EnCours(); }));
    EXPECT_EQ(ContenuDe(Programme.Fichier(".db")), "not a database");
}

TEST_F(Shell, AnUnwritableSettingsFileEndsTheRunWithAMessage)
{
    Programme.Base();
    ASSERT_TRUE(QDir().mkpath(Programme.Fichier(".lng")));
    Programme.Lancer({"/P"});
    Programme.Ecran.Taper("^Tarvolen$", {"Return"});
    EXPECT_TRUE(Attendre([&] { return !Programme.EnCours(); }));
}

TEST_F(Shell, AQuitRequestIsHeardBeforeTheMainWindowExists)
{
    Programme.Regler("version", "6");
    Programme.Lancer();
    ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Avertissement$").isEmpty(); }));
    EXPECT_EQ(Programme.Relancer({"/Q"}), 0);
    EXPECT_TRUE(Attendre([&] { return !Programme.EnCours(); }));
    EXPECT_EQ(Reglage("version"), "6");
}

// A download that never ends brings up the question about operations in progress. An installer gives "/Q" half a
// minute and then cancels: once that start has gone, its request is withdrawn, with the question. A start that still
// waits is answered by the end.
TEST_F(Shell, AQuitRequestStandsOnlyWhileTheStartThatMadeItWaits)
{
    const TServeurSimule flux(TReponseSimulee::SansFin("HTTP/1.1 200 OK\r\nContent-Length: 9000000\r\n\r\n"));
    const QString dossier = Programme.Maison() + "/in/";
    TMagasinTelechargements magasin(Programme.Base());
    std::vector taches = magasin.Charger();
    taches.push_back(
        {.URLBase = flux.Url("/slow.mp3"), .Repertoire = dossier, .Heure = 480, .Jours = 1, .Vitesse = 20});
    magasin.Enregistrer(taches);
    Programme.ReglerHorloge(Le("2026-12-21 07:59:59"));
    Programme.Demarrer();
    ASSERT_TRUE(Attendre([&] { return QFile::exists(dossier + "slow.mp3.part"); }));

    // Refused: the start that asked learns at once that the station goes on.
    QProcess refuse;
    Programme.Relancer(refuse, {"/Q"});
    ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Confirmation$").isEmpty(); }));
    Programme.Ecran.Taper("^Confirmation$", {"Escape"});
    ASSERT_TRUE(Attendre([&] { return refuse.state() == QProcess::NotRunning; }));
    EXPECT_EQ(refuse.exitCode(), 1);
    EXPECT_TRUE(Programme.EnCours());

    // Given up: the question goes with the request, and the station runs on.
    QProcess parti;
    Programme.Relancer(parti, {"/Q"});
    ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Confirmation$").isEmpty(); }));
    parti.kill();
    parti.waitForFinished();
    EXPECT_TRUE(Attendre([&] { return Programme.Ecran.Fenetre("^Confirmation$").isEmpty(); }));
    EXPECT_TRUE(Programme.EnCours());

    // Still waiting: "Oui" ends the run, and the start that asked learns it.
    QProcess demandeur;
    Programme.Relancer(demandeur, {"/Q"});
    ASSERT_TRUE(Attendre([&] { return !Programme.Ecran.Fenetre("^Confirmation$").isEmpty(); }))
        << "the station runs on";
    Programme.Ecran.Taper("^Confirmation$", {"Return"});
    EXPECT_TRUE(Attendre([&] { return demandeur.state() == QProcess::NotRunning && !Programme.EnCours(); }));
    EXPECT_EQ(demandeur.exitCode(), 0);
    EXPECT_EQ(Programme.Journal(), "");
}
