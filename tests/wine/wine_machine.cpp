/*
 * Drives Windows programs under Wine from a Linux test, inside a temporary prefix and on a private
 * X display. The constructor starts the display, fills the environment and creates the prefix; the
 * destructor undoes this in the opposite order. Programs are started through Demarrer, which keeps
 * each process in one list, and FinitBien decides whether a run succeeded. Registry reads, window
 * searches and screenshots build on SurEcran, which returns a program's output.
 */
#include "wine/wine_machine.h"

#include "core/error.h"
#include "support/support.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <ranges>

using namespace Qt::StringLiterals;

TMachineWine::TMachineWine()
{
    // Xvfb picks a free display itself and writes its number to standard output, which stays
    // separate so that warnings cannot mix with it.
    QProcess& ecran = Demarrer(u"Xvfb"_s, u"-displayfd 1 -noreset -nolisten tcp -screen 0 1280x900x24"_s.split(u' '),
                               QProcess::SeparateChannels);
    if (!Attendre([&] { return ecran.canReadLine(); })) throw EErreur(u"Xvfb does not start"_s);

    // A line "99" gives DISPLAY the value ":99".
    m_environnement.insert(u"DISPLAY"_s, u':' + QString::fromLatin1(ecran.readLine().trimmed()));
    m_environnement.insert(u"WINEPREFIX"_s, m_prefixe.path());
    // Wine names the profile folder after this user, and DonneesUtilisateur relies on
    // users/studio.
    m_environnement.insert(u"USER"_s, u"studio"_s);
    // Silent but for the name of a missing DLL.
    m_environnement.insert(u"WINEDEBUG"_s, u"-all,err+module"_s);
    // Nothing follows the equals sign, so Wine disables these modules.
    m_environnement.insert(u"WINEDLLOVERRIDES"_s, u"mscoree,mshtml,winemenubuilder.exe="_s);
    // Makes the code page Windows-1252.
    m_environnement.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    m_environnement.remove(u"QT_QPA_PLATFORM"_s);
    // The first Wine command creates the prefix, so it must come after the variables above.
    Executer(u"winecfg"_s, {u"-v"_s, u"win10"_s});
}

TMachineWine::~TMachineWine()
{
    // Ends what still runs in the prefix and waits for the server to go, while the display is
    // still up.
    SurEcran(u"wineserver"_s, {u"--kill"_s});
    SurEcran(u"wineserver"_s, {u"--wait"_s});
    // Xvfb was started first, so reverse order stops it last, after its clients.
    for (QProcess& processus : m_processus | std::views::reverse) {
        processus.terminate();
        processus.waitForFinished();
    }
}

QString TMachineWine::DisqueC(const QString& chemin) const
{
    return m_prefixe.filePath(u"drive_c/"_s + chemin);
}

QString TMachineWine::DonneesUtilisateur(const QString& chemin) const
{
    return DisqueC(u"users/studio/AppData/Roaming/"_s + chemin);
}

QString TMachineWine::PortSerie(int numero) const
{
    return m_prefixe.filePath(u"dosdevices/com%1"_s.arg(numero));
}

QProcess& TMachineWine::Lancer(const QString& programme, const QStringList& arguments)
{
    return Demarrer(u"wine"_s, QStringList{programme} + arguments, QProcess::ForwardedChannels);
}

void TMachineWine::Executer(const QString& programme, const QStringList& arguments)
{
    if (!FinitBien(Lancer(programme, arguments))) throw EErreur(programme + u" failed under Wine"_s);
}

void TMachineWine::PasserLesTests(const QString& programme)
{
    QProcess& tests = Demarrer(u"wine"_s, {programme, u"--gtest_brief=1"_s}, QProcess::ForwardedErrorChannel);
    if (FinitBien(tests)) return;
    // CTest counts a test as skipped, even a failed one, as soon as that mark shows in its output.
    const QByteArray sortie = tests.readAllStandardOutput().replace("[  SKIPPED ]", "Left out:");
    throw EErreur(u"%1 failed under Wine:\n%2"_s.arg(programme, QString::fromUtf8(sortie)));
}

void TMachineWine::EcrireRegistre(const QString& cle, const QString& nom, const QString& type, const QString& valeur)
{
    // Without /f, reg would ask before replacing an existing value.
    Executer(u"reg"_s, {u"add"_s, cle, u"/f"_s, u"/v"_s, nom, u"/t"_s, type, u"/d"_s, valeur});
}

std::map<QString, QString> TMachineWine::LireRegistre(const QString& cle)
{
    // The line "    Port    REG_SZ    COM3" gives Port the value COM3; the key's own line, which
    // is not indented, does not match.
    static const QRegularExpression ligne(uR"(^    (.*?)    REG_\w+    (.*)$)"_s, QRegularExpression::MultilineOption);
    std::map<QString, QString> valeurs;
    // A carriage return left in place would end up in the captured value. A failed query gives an
    // empty map.
    const QString sortie = QString::fromUtf8(SurEcran(u"wine"_s, {u"reg"_s, u"query"_s, cle})).remove(u'\r');
    for (const QRegularExpressionMatch& valeur : ligne.globalMatch(sortie))
        valeurs.emplace(valeur.captured(1), valeur.captured(2));
    return valeurs;
}

QStringList TMachineWine::Programmes() const
{
    // Wine gives each process the Windows command line as its own, and passes the prefix on to the programs that it
    // starts.
    const QByteArray prefixe = "WINEPREFIX=" + QFile::encodeName(m_prefixe.path());
    QStringList programmes;
    for (const QString& numero : QDir(u"/proc"_s).entryList({u"[0-9]*"_s}, QDir::Dirs)) {
        const QString processus = u"/proc/"_s + numero;
        if (!ContenuDe(processus + u"/environ"_s).split('\0').contains(prefixe)) continue;
        const QByteArray ligne = ContenuDe(processus + u"/cmdline"_s).replace('\0', ' ').simplified();
        if (ligne.contains(":\\")) programmes << QString::fromUtf8(ligne);
    }
    return programmes;
}

QByteArray TMachineWine::SurEcran(const QString& programme, const QStringList& arguments)
{
    // An empty result means either failure or no output.
    QProcess& processus = Demarrer(programme, arguments, QProcess::ForwardedErrorChannel);
    if (!FinitBien(processus)) return {};
    return processus.readAllStandardOutput();
}

QString TMachineWine::AttendreFenetre(const QString& titre)
{
    // A window that closes while xdotool reads it, such as Wine's own window while it updates its prefix, ends
    // the search with an X error: the search is then made again, as when nothing matches yet.
    QString trouvee;
    const bool vue = Attendre(
        [&] {
            const QStringList recherche{u"search"_s, u"--onlyvisible"_s, u"--limit"_s, u"1"_s, u"--name"_s, titre};
            trouvee = QString::fromLatin1(SurEcran(u"xdotool"_s, recherche)).trimmed();
            return !trouvee.isEmpty();
        },
        std::chrono::minutes{3});
    if (!vue) throw EErreur(u"No window named "_s + titre);
    return trouvee;
}

void TMachineWine::Capturer(const QString& nom)
{
    // The result is ignored, so a failed capture does not fail the test.
    if (const QString dossier = qEnvironmentVariable("TARVOLEN_SCREENSHOTS"); !dossier.isEmpty())
        SurEcran(u"import"_s, {u"-window"_s, u"root"_s, u"%1/wine-%2.png"_s.arg(dossier, nom)});
}

QProcess& TMachineWine::Demarrer(const QString& programme, const QStringList& arguments,
                                 QProcess::ProcessChannelMode mode)
{
    // A list never moves its elements, so references returned earlier stay valid as more processes
    // start.
    QProcess& processus = m_processus.emplace_back();
    processus.setProcessEnvironment(m_environnement);
    processus.setProcessChannelMode(mode);
    processus.start(programme, arguments);
    return processus;
}

bool FinitBien(QProcess& processus)
{
    // A program that cannot start is also NotRunning, with exit code 0; only error() tells it from
    // a success, since UnknownError is the value when nothing went wrong. A timeout returns false
    // and leaves the process running.
    return Attendre([&] { return processus.state() == QProcess::NotRunning; }, std::chrono::minutes{3}) &&
           processus.error() == QProcess::UnknownError && processus.exitCode() == 0;
}

QString ProgrammeWindows(const QString& nom)
{
    // From /src/build/bin this leads to /src/build-windows/bin.
    return QCoreApplication::applicationDirPath() + u"/../../build-windows/bin/"_s + nom;
}
