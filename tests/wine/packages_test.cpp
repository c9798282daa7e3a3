#include "support/servers/icecast.h"
#include "wine/packages.h"

#include <QDirIterator>

using namespace Qt::StringLiterals;

namespace {

using Packages = TEssaiWindows;

QStringList FichiersDe(const QString& dossier)
{
    QStringList fichiers;
    for (QDirIterator suivant(dossier, QDir::Files, QDirIterator::Subdirectories); suivant.hasNext();)
        fichiers << QDir(dossier).relativeFilePath(suivant.next());
    return fichiers;
}

constexpr char MarqueAncienne[] = "\nfrom an earlier version";

/// Makes every file of the folder differ from the package's, as those of an earlier version would.
void Vieillir(const QString& dossier)
{
    for (const QString& nom : FichiersDe(dossier)) {
        QFile fichier(QDir(dossier).filePath(nom));
        ASSERT_TRUE(fichier.open(QIODevice::Append) && fichier.write(MarqueAncienne) > 0) << nom.toStdString();
    }
}

QStringList RaccourcisDe(const QString& dossier)
{
    return QDir(dossier).entryList({u"Tarvolen*.lnk"_s}, QDir::Files);
}

QStringList Anciens(const QString& dossier)
{
    QStringList anciens = FichiersDe(dossier);
    anciens.removeIf(
        [&](const QString& nom) { return !ContenuDe(QDir(dossier).filePath(nom)).endsWith(MarqueAncienne); });
    return anciens;
}

/// A station that an earlier version installed in C:\Station, running.
struct TStationEnPlace
{
    QString Dossier;
    /// Its files, as that version left them.
    QStringList Fichiers;
    QProcess& Station;
    QString Fenetre;
};

TStationEnPlace LancerStationEnPlace(TMachineWine& machine, const QString& paquet)
{
    const QString dossier = machine.DisqueC(u"Station"_s);
    machine.Executer(paquet, {u"/S"_s, uR"(/D=C:\Station)"_s});
    Vieillir(dossier);
    const QStringList fichiers = FichiersDe(dossier);
    QProcess& station = machine.Lancer(dossier + u"/Tarvolen.exe"_s, {u"/M"_s});
    return {dossier, fichiers, station, machine.AttendreFenetre(u"^Tarvolen .*[0-9]"_s)};
}

/// The texts of the questions with Retry that a program of the machine asks; with an answer, answers them so.
QString Questions(TMachineWine& machine, const QString& reponse = {})
{
    QStringList arguments{ProgrammeWindows(u"questions.exe"_s)};
    if (!reponse.isEmpty()) arguments << reponse;
    return QString::fromUtf8(machine.SurEcran(u"wine"_s, arguments)).trimmed();
}

/// Goes through the interactive installer's pages as someone who keeps what they propose, until it ends or asks a
/// question with Retry; gives that question.
QString Suivre(TMachineWine& machine, QProcess& installateur)
{
    QString question;
    const bool fin = Attendre(
        [&] {
            question = Questions(machine);
            if (!question.isEmpty() || installateur.state() == QProcess::NotRunning) return true;
            const QString assistant =
                QString::fromLatin1(machine.SurEcran(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--limit"_s,
                                                                    u"1"_s, u"--name"_s, u"^Tarvolen Setup"_s}));
            if (!assistant.trimmed().isEmpty())
                machine.SurEcran(u"xdotool"_s,
                                 {u"windowfocus"_s, u"--sync"_s, assistant.trimmed(), u"key"_s, u"Return"_s});
            return false;
        },
        std::chrono::minutes{3});
    if (!fin) ADD_FAILURE() << "the installer neither ends nor asks";
    return question;
}

} // namespace

TEST_F(Packages, TarvolenCreatesItsDatabaseAndQuitsOnRequest)
{
    Deballer();
    QProcess& station = m_machine->Lancer(Installe(u"Tarvolen.exe"_s));
    m_machine->AttendreFenetre(u"^Tarvolen .*[0-9]"_s);
    EXPECT_TRUE(FinitBien(m_machine->Lancer(Installe(u"Tarvolen.exe"_s)))) << "a second start ends by itself";
    m_machine->Capturer(u"tarvolen"_s);

    m_machine->Executer(Installe(u"Tarvolen.exe"_s), {u"/Q"_s});
    ASSERT_TRUE(FinitBien(station));
    const QString base = DossierDonnees() + u"Tarvolen.db"_s;
    EXPECT_EQ(SortieDe(u"sqlite3"_s, {base, u"PRAGMA integrity_check; SELECT count(*) > 20 FROM configuration"_s}),
              "ok\n1\n");
    EXPECT_TRUE(
        QFile::exists(m_machine->DonneesUtilisateur(u"Microsoft/Windows/Start Menu/Programs/StartUp/Tarvolen.lnk"_s)));
}

TEST_F(Packages, TarvodeskShowsAServerOnAirAndKeepsItsPasswordProtected)
{
    TServeurIcecast icecast;
    icecast.DemarrerSource();
    icecast.FixerAuditeurs(3);
    Deballer();
    m_machine->Lancer(Installe(u"Tarvodesk.exe"_s));
    const QString fenetre = m_machine->AttendreFenetre(u"^Tarvodesk [0-9]"_s);

    // Enter adds the address and leads on to the kind of server, where "i" stands for Icecast.
    const auto xdotool = [&](const QStringList& ordres) { m_machine->SurEcran(u"xdotool"_s, ordres); };
    xdotool({u"windowfocus"_s, u"--sync"_s, fenetre});
    xdotool({u"type"_s, u"%1\ri\tlive\t%2\t%3"_s.arg(icecast.Hote(), icecast.Login, icecast.Passe)});
    xdotool({u"key"_s, u"alt+v"_s});

    EXPECT_TRUE(Attendre([&] {
        return m_machine
            ->SurEcran(u"import"_s,
                       {u"-window"_s, fenetre, u"-depth"_s, u"8"_s, u"-format"_s, u"%c"_s, u"histogram:info:"_s})
            .contains("#3CAA50");
    })) << "the panel turns green";
    m_machine->Capturer(u"tarvodesk"_s);

    const QByteArray reglages = ContenuDe(m_machine->DonneesUtilisateur(u"Quenrith/Tarvodesk/Tarvodesk.ini"_s));
    EXPECT_THAT(reglages.toStdString(), testing::ContainsRegex("MotDePasse=[0-9A-F]{99}"));
    EXPECT_FALSE(reglages.contains(icecast.Passe.toLatin1().toHex().toUpper()));
}

TEST_F(Packages, TheInstallerLaysOutWhatTheArchiveHoldsAndTakesItAway)
{
    Deballer();
    const QStringList archive = FichiersDe(Installe({}));
    EXPECT_THAT(archive, testing::IsSupersetOf({u"Tarvolink.exe"_s, u"licences/qt6-base.txt"_s, u"help/Tarvolen.htm"_s,
                                                u"translations/qtbase_fr.qm"_s, u"translations/qtbase_es.qm"_s}));
    m_machine->Executer(Installe(u"lame.exe"_s), {u"--version"_s});

    const QString dossier = m_machine->DisqueC(u"Program Files/Tarvolen"_s);
    m_machine->Executer(Paquet(u"Tarvolen.exe"_s), {u"/S"_s});
    EXPECT_THAT(FichiersDe(dossier), testing::UnorderedElementsAreArray(archive + QStringList{u"Uninstall.exe"_s}));
    m_machine->Executer(dossier + u"/Uninstall.exe"_s, {u"/S"_s});
    EXPECT_TRUE(Attendre([&] { return FichiersDe(dossier).isEmpty(); }));
}

// Tarvolen usually runs when an upgrade comes, and its files are free only a moment after "/Q" has returned. The
// copy unpacked beside it has written its own shortcuts first, so that those of the installed copy are "Tarvolen (2)".
TEST_F(Packages, TheInstallerEndsTheRunningStationAndThenReplacesOrRemovesEveryFile)
{
    Deballer();
    const QStringList archive = FichiersDe(Installe({}));
    QProcess& deballe = m_machine->Lancer(Installe(u"Tarvolen.exe"_s));
    m_machine->AttendreFenetre(u"^Tarvolen .*[0-9]"_s);
    m_machine->Executer(Installe(u"Tarvolen.exe"_s), {u"/Q"_s});
    ASSERT_TRUE(FinitBien(deballe));

    const QString dossier = m_machine->DisqueC(u"Program Files/Tarvolen"_s);
    m_machine->Executer(Paquet(u"Tarvolen.exe"_s), {u"/S"_s});
    Vieillir(dossier);

    QProcess& avant = m_machine->Lancer(dossier + u"/Tarvolen.exe"_s);
    m_machine->AttendreFenetre(u"^Tarvolen .*[0-9]"_s);
    m_machine->Executer(Paquet(u"Tarvolen.exe"_s), {u"/S"_s});
    EXPECT_TRUE(FinitBien(avant));
    EXPECT_THAT(Anciens(dossier), testing::IsEmpty());
    EXPECT_THAT(FichiersDe(dossier), testing::UnorderedElementsAreArray(archive + QStringList{u"Uninstall.exe"_s}));

    const QStringList menus{m_machine->DonneesUtilisateur(u"Microsoft/Windows/Start Menu/Programs"_s),
                            m_machine->DonneesUtilisateur(u"Microsoft/Windows/Start Menu/Programs/StartUp"_s)};
    for (const QString& menu : menus)
        ASSERT_THAT(RaccourcisDe(menu), testing::UnorderedElementsAre(u"Tarvolen.lnk"_s, u"Tarvolen (2).lnk"_s));

    QProcess& apres = m_machine->Lancer(dossier + u"/Tarvolen.exe"_s, {u"/M"_s});
    m_machine->AttendreFenetre(u"^Tarvolen .*[0-9]"_s);
    m_machine->Executer(dossier + u"/Uninstall.exe"_s, {u"/S"_s});
    EXPECT_TRUE(Attendre([&] { return FichiersDe(dossier).isEmpty(); }))
        << FichiersDe(dossier).join(u' ').toStdString();
    EXPECT_TRUE(FinitBien(apres));
    for (const QString& menu : menus)
        EXPECT_THAT(RaccourcisDe(menu), testing::ElementsAre(u"Tarvolen.lnk"_s)) << "the unpacked copy's stay";
}

// Silent, so that the question about the file in use is answered with Cancel. The uninstaller runs in place, with
// "_?=", so that its result can be seen; that takes a folder without spaces. Tarvodesk is looked at before the station
// is asked to end, so that the station stays on air.
TEST_F(Packages, TheInstallerChangesNothingWhileTarvodeskHoldsItsFilesAndLeavesTheStationRunning)
{
    const auto [dossier, fichiers, station, fenetre] = LancerStationEnPlace(*m_machine, Paquet(u"Tarvolen.exe"_s));
    m_machine->Lancer(dossier + u"/Tarvodesk.exe"_s);
    m_machine->AttendreFenetre(u"^Tarvodesk [0-9]"_s);

    EXPECT_FALSE(FinitBien(m_machine->Lancer(Paquet(u"Tarvolen.exe"_s), {u"/S"_s, uR"(/D=C:\Station)"_s})));
    EXPECT_THAT(Anciens(dossier), testing::UnorderedElementsAreArray(fichiers)) << "the upgrade replaces nothing";
    EXPECT_EQ(station.state(), QProcess::Running) << "the cancelled upgrade leaves the station on air";
    EXPECT_FALSE(FinitBien(m_machine->Lancer(dossier + u"/Uninstall.exe"_s, {u"/S"_s, uR"(_?=C:\Station)"_s})));
    EXPECT_THAT(Anciens(dossier), testing::UnorderedElementsAreArray(fichiers)) << "the removal removes nothing";
    EXPECT_EQ(station.state(), QProcess::Running) << "the cancelled removal leaves the station on air";
}

// The system's file dialog holds Tarvolen's end up until it is closed. The silent upgrade gives up before that, and
// its request to quit is withdrawn: once the dialog is closed, the station runs on and opens it again.
TEST_F(Packages, AnUpgradeCancelledWhileTarvolenShowsADialogLeavesTheStationRunning)
{
    const auto [dossier, fichiers, station, fenetre] = LancerStationEnPlace(*m_machine, Paquet(u"Tarvolen.exe"_s));
    const auto choisirDossier = [&] {
        // The database page, then the button that picks the folder of the archives.
        for (const QString& point : {u"1020 40"_s, u"1119 312"_s})
            m_machine->SurEcran(u"xdotool"_s,
                                (u"mousemove --sync --window %1 %2 click 1"_s.arg(fenetre, point)).split(u' '));
        return m_machine->AttendreFenetre(u"^Select Folder$"_s);
    };
    const QString dialogue = choisirDossier();

    EXPECT_FALSE(FinitBien(m_machine->Lancer(Paquet(u"Tarvolen.exe"_s), {u"/S"_s, uR"(/D=C:\Station)"_s})));
    EXPECT_THAT(Anciens(dossier), testing::UnorderedElementsAreArray(fichiers)) << "the upgrade replaces nothing";
    m_machine->Capturer(u"dialog-upgrade-cancelled"_s);
    const auto fermer = [&](const QString& fenetreDialogue) {
        m_machine->SurEcran(u"xdotool"_s, {u"windowfocus"_s, u"--sync"_s, fenetreDialogue, u"key"_s, u"Escape"_s});
        ASSERT_TRUE(Attendre([&] {
            return m_machine
                ->SurEcran(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^Select Folder$"_s})
                .isEmpty();
        }));
    };
    fermer(dialogue);
    fermer(choisirDossier());

    m_machine->Executer(dossier + u"/Tarvolen.exe"_s, {u"/Q"_s});
    EXPECT_TRUE(FinitBien(station));
}

// The start-up shortcut is the only record of "Lancer avec Windows", and the uninstaller takes it away with the
// program, for good or not. A copy installed again in the same place finds the station's data, and starts with the
// session as the removed one did, from the next login on. The documented way to learn an uninstaller's result runs it
// to its end.
TEST_F(Packages, AReinstallInTheSamePlaceStartsWithTheSessionAsTheRemovedCopyDid)
{
    const QString dossier = m_machine->DisqueC(u"Station"_s);
    const QString demarrage = m_machine->DonneesUtilisateur(u"Microsoft/Windows/Start Menu/Programs/StartUp"_s);
    const auto installer = [&] { m_machine->Executer(Paquet(u"Tarvolen.exe"_s), {u"/S"_s, uR"(/D=C:\Station)"_s}); };
    const auto demarrer = [&] {
        QProcess& station = m_machine->Lancer(dossier + u"/Tarvolen.exe"_s, {u"/M"_s});
        m_machine->AttendreFenetre(u"^Tarvolen .*[0-9]"_s);
        m_machine->Executer(dossier + u"/Tarvolen.exe"_s, {u"/Q"_s});
        ASSERT_TRUE(FinitBien(station));
    };
    const auto desinstaller = [&] {
        const QString copie = m_machine->DisqueC(u"Uninstall.exe"_s);
        QFile::remove(copie);
        ASSERT_TRUE(QFile::copy(dossier + u"/Uninstall.exe"_s, copie));
        m_machine->Executer(copie, {u"/S"_s, uR"(_?=C:\Station)"_s});
        EXPECT_THAT(RaccourcisDe(demarrage), testing::IsEmpty()) << "nothing is left to fail at each login";
    };

    installer();
    demarrer();
    ASSERT_THAT(RaccourcisDe(demarrage), testing::ElementsAre(u"Tarvolen.lnk"_s));
    desinstaller();
    installer();
    EXPECT_THAT(RaccourcisDe(demarrage), testing::ElementsAre(u"Tarvolen.lnk"_s)) << "before anyone starts it";
    demarrer();
    EXPECT_THAT(RaccourcisDe(demarrage), testing::ElementsAre(u"Tarvolen.lnk"_s));
    m_machine->Capturer(u"reinstalled"_s);

    // As unticking the option does.
    QFile::remove(QDir(demarrage).filePath(u"Tarvolen.lnk"_s));
    desinstaller();
    installer();
    demarrer();
    EXPECT_THAT(RaccourcisDe(demarrage), testing::IsEmpty()) << "the option stays unticked";
}

namespace {

struct TMiseAJour
{
    const char* Nom;
    QStringList Arguments;
};

void PrintTo(const TMiseAJour& miseAJour, std::ostream* sortie)
{
    *sortie << miseAJour.Nom;
}

} // namespace

// An administrator upgrades the running station and walks away, naming its folder or not: the upgrade goes to the
// installed copy, whose settings folder holds the station, and puts the station back on air as it starts with the
// session, in the notification area.
class SilentUpgrade : public TEssaiWindows, public testing::WithParamInterface<TMiseAJour>
{
};

TEST_P(SilentUpgrade, ReplacesTheInstalledCopyAndPutsTheStationBackOnAir)
{
    const auto [dossier, fichiers, station, fenetre] = LancerStationEnPlace(*m_machine, Paquet(u"Tarvolen.exe"_s));
    m_machine->Executer(Paquet(u"Tarvolen.exe"_s), GetParam().Arguments);
    ASSERT_FALSE(QFileInfo::exists(m_machine->DisqueC(u"Program Files/Tarvolen"_s))) << "no second station";
    EXPECT_TRUE(FinitBien(station));
    EXPECT_THAT(Anciens(dossier), testing::IsEmpty());

    const QString relancee = uR"(C:\Station\Tarvolen.exe /P)"_s;
    EXPECT_TRUE(Attendre([&] { return m_machine->Programmes().contains(relancee); }))
        << m_machine->Programmes().join(u'\n').toStdString();
    m_machine->Capturer(u"upgraded"_s);
    m_machine->Executer(dossier + u"/Tarvolen.exe"_s, {u"/Q"_s});
    EXPECT_TRUE(Attendre([&] { return !m_machine->Programmes().contains(relancee); }));
}

INSTANTIATE_TEST_SUITE_P(Packages, SilentUpgrade,
                         testing::Values(TMiseAJour{"NamingItsFolder", {u"/S"_s, uR"(/D=C:\Station)"_s}},
                                         TMiseAJour{"WithoutItsFolder", {u"/S"_s}}),
                         [](const testing::TestParamInfo<TMiseAJour>& cas) { return cas.param.Nom; });

// The usual repair, an uninstall and then an installation that keeps what the installer proposes: the copy goes back
// to the removed one's folder, whose settings folder holds the station, and starts with the session as that one did.
class ReinstallAfterAnUninstall : public TEssaiWindows, public testing::WithParamInterface<TMiseAJour>
{
};

TEST_P(ReinstallAfterAnUninstall, GoesBackToTheRemovedCopysFolderAndStartsWithTheSession)
{
    const QString dossier = m_machine->DisqueC(u"Station"_s);
    m_machine->Executer(Paquet(u"Tarvolen.exe"_s), {u"/S"_s, uR"(/D=C:\Station)"_s});
    QProcess& station = m_machine->Lancer(dossier + u"/Tarvolen.exe"_s, {u"/M"_s});
    m_machine->AttendreFenetre(u"^Tarvolen .*[0-9]"_s);
    m_machine->Executer(dossier + u"/Tarvolen.exe"_s, {u"/Q"_s});
    ASSERT_TRUE(FinitBien(station));
    const QString copie = m_machine->DisqueC(u"Uninstall.exe"_s);
    ASSERT_TRUE(QFile::copy(dossier + u"/Uninstall.exe"_s, copie));
    m_machine->Executer(copie, {u"/S"_s, uR"(_?=C:\Station)"_s});
    ASSERT_FALSE(QFileInfo::exists(dossier + u"/Tarvolen.exe"_s));

    if (GetParam().Arguments.isEmpty()) {
        QProcess& installateur = m_machine->Lancer(Paquet(u"Tarvolen.exe"_s));
        EXPECT_EQ(Suivre(*m_machine, installateur).toStdString(), "");
        ASSERT_TRUE(FinitBien(installateur));
    } else {
        m_machine->Executer(Paquet(u"Tarvolen.exe"_s), GetParam().Arguments);
    }
    EXPECT_FALSE(QFileInfo::exists(m_machine->DisqueC(u"Program Files/Tarvolen"_s))) << "no new, empty station";
    EXPECT_TRUE(QFileInfo::exists(dossier + u"/Tarvolen.exe"_s));
    EXPECT_THAT(RaccourcisDe(m_machine->DonneesUtilisateur(u"Microsoft/Windows/Start Menu/Programs/StartUp"_s)),
                testing::ElementsAre(u"Tarvolen.lnk"_s));
}

INSTANTIATE_TEST_SUITE_P(Packages, ReinstallAfterAnUninstall,
                         testing::Values(TMiseAJour{"Silent", {u"/S"_s}}, TMiseAJour{"ByNext", {}}),
                         [](const testing::TestParamInfo<TMiseAJour>& cas) { return cas.param.Nom; });

// The key names the settings folder of every folder that Tarvolen ran from, and the copy installed last. Removing a
// second copy leaves the first one's values, and the first one is then the copy that an upgrade goes to.
TEST_F(Packages, RemovingASecondCopyLeavesTheFirstOnesRegistryValues)
{
    const QString cle = uR"(HKLM\SOFTWARE\Quenrith\Tarvolen)"_s;
    for (const QString& dossier : {uR"(C:\Station)"_s, uR"(C:\Seconde)"_s}) {
        m_machine->Executer(Paquet(u"Tarvolen.exe"_s), {u"/S"_s, u"/D="_s + dossier});
        QProcess& station = m_machine->Lancer(dossier + uR"(\Tarvolen.exe)"_s, {u"/M"_s});
        m_machine->AttendreFenetre(u"^Tarvolen .*[0-9]"_s);
        m_machine->Executer(dossier + uR"(\Tarvolen.exe)"_s, {u"/Q"_s});
        ASSERT_TRUE(FinitBien(station));
    }
    const std::map<QString, QString> avant = m_machine->LireRegistre(cle);
    ASSERT_THAT(avant, testing::Contains(testing::Pair(u"(Default)"_s, uR"(C:\Seconde)"_s)));
    ASSERT_THAT(avant, testing::Contains(testing::Key(uR"(C:\Station)"_s)));

    const QString copie = m_machine->DisqueC(u"Uninstall.exe"_s);
    ASSERT_TRUE(QFile::copy(m_machine->DisqueC(u"Seconde/Uninstall.exe"_s), copie));
    m_machine->Executer(copie, {u"/S"_s, uR"(_?=C:\Seconde)"_s});
    ASSERT_FALSE(QFileInfo::exists(m_machine->DisqueC(u"Seconde/Tarvolen.exe"_s)));

    std::map<QString, QString> attendues = avant;
    attendues[u"(Default)"_s] = uR"(C:\Station)"_s;
    EXPECT_EQ(m_machine->LireRegistre(cle), attendues) << "the second copy's settings folder stays, and its name too";
}

// The encoder, left running, holds its file once the station has ended: the upgrade cancels, and the station that it
// ended goes back on air from the files that it ran from.
TEST_F(Packages, AnUpgradeCancelledAfterEndingTheStationPutsItBackOnAir)
{
    const auto [dossier, fichiers, station, fenetre] = LancerStationEnPlace(*m_machine, Paquet(u"Tarvolen.exe"_s));
    QProcess& encodeur = m_machine->Lancer(dossier + u"/lame.exe"_s, {u"-"_s, uR"(C:\encoded.mp3)"_s});
    ASSERT_TRUE(Attendre([&] { return m_machine->Programmes().join(u'\n').contains(u"lame.exe"_s); }));

    EXPECT_FALSE(FinitBien(m_machine->Lancer(Paquet(u"Tarvolen.exe"_s), {u"/S"_s, uR"(/D=C:\Station)"_s})));
    EXPECT_TRUE(FinitBien(station));
    EXPECT_THAT(Anciens(dossier), testing::UnorderedElementsAreArray(fichiers)) << "the upgrade replaces nothing";
    EXPECT_TRUE(Attendre([&] { return m_machine->Programmes().contains(uR"(C:\Station\Tarvolen.exe /P)"_s); }));
    encodeur.closeWriteChannel();
}

// Interactive, the question waits for someone: meanwhile the station is on air again, and the question names the
// program that holds the file. Once the encoder is closed, Retry carries the upgrade out.
TEST_F(Packages, AnInteractiveUpgradeNamesTheProgramThatHoldsAFileAndKeepsTheStationOnAirWhileItAsks)
{
    const auto [dossier, fichiers, station, fenetre] = LancerStationEnPlace(*m_machine, Paquet(u"Tarvolen.exe"_s));
    QProcess& encodeur = m_machine->Lancer(dossier + u"/lame.exe"_s, {u"-"_s, uR"(C:\encoded.mp3)"_s});
    ASSERT_TRUE(Attendre([&] { return m_machine->Programmes().join(u'\n').contains(u"lame.exe"_s); }));

    QProcess& installateur = m_machine->Lancer(Paquet(u"Tarvolen.exe"_s));
    EXPECT_EQ(Suivre(*m_machine, installateur).toStdString(),
              R"(C:\Station\lame.exe is running. Close it, then choose Retry. Cancel leaves Tarvolen as it was.)");
    EXPECT_TRUE(FinitBien(station));
    const QString relancee = uR"(C:\Station\Tarvolen.exe /P)"_s;
    EXPECT_TRUE(Attendre([&] { return m_machine->Programmes().contains(relancee); })) << "on air while it asks";
    EXPECT_THAT(Anciens(dossier), testing::UnorderedElementsAreArray(fichiers)) << "nothing is replaced yet";
    m_machine->Capturer(u"held-file-question"_s);

    encodeur.closeWriteChannel();
    ASSERT_TRUE(Attendre([&] { return encodeur.state() == QProcess::NotRunning; }));
    Questions(*m_machine, u"retry"_s);
    EXPECT_EQ(Suivre(*m_machine, installateur).toStdString(), "");
    EXPECT_TRUE(FinitBien(installateur));
    EXPECT_THAT(Anciens(dossier), testing::IsEmpty());
    EXPECT_TRUE(Attendre([&] { return m_machine->Programmes().contains(relancee); }));
}
