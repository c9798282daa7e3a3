/*
 * Runs the real program as a child process with its own home folder and display, and lets tests
 * seed, start, observe and end it. Settings go into the database and the INI file, and each
 * process started here gets its environment and error file from Preparer. Lancer, Quitter and
 * Terminer drop the cached connection, so a reference obtained from Base() dangles after them and
 * must be fetched again.
 */
#include "support/linux/program.h"

#include "core/crypto/scrambling.h"
#include "core/database/configuration.h"
#include "core/database/opening.h"
#include "core/files/folders.h"
#include "core/files/ini_file.h"
#include "support/support.h"
#include "support/test_station.h"

#include <QDir>

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {
constexpr int LimiteMs = 120'000;
const QString HorlogeSimulee = u"LD_PRELOAD=/usr/$LIB/faketime/libfaketimeMT.so.1"_s;
} // namespace

TProgrammeEssai::TProgrammeEssai()
    : m_donnees(m_maison.filePath(u".local/share/Quenrith/Tarvolen/"_s + CrcChemin(DossierProgramme())))
{
    // Base() copies this key into the INI file, so one must exist by then; a key that is already
    // set is kept.
    if (CleBrouillage().isEmpty()) DefinirCleBrouillage(NouvelleCleBrouillage());
}

TProgrammeEssai::~TProgrammeEssai()
{
    Tuer();
    if (testing::Test::HasFailure()) qWarning("Tarvolen said:\n%s", qUtf8Printable(Journal()));
}

QString TProgrammeEssai::Fichier(const QString& extension) const
{
    return m_donnees + u"/Tarvolen"_s + extension;
}

TSqliteBase& TProgrammeEssai::Base()
{
    if (!QFile::exists(Fichier(u".db"_s))) {
        ReglerIni(u"Général"_s, u"Clé de brouillage"_s, CleBrouillage());
        FermerBase(OuvrirBase(Fichier(u".db"_s)).Base);
    }
    if (!m_base) m_base = std::make_unique<TSqliteBase>(Fichier(u".db"_s));
    return *m_base;
}

QStringList TProgrammeEssai::Lignes(const QString& sql)
{
    // A connection of its own lets a query run after Lancer has dropped the cached one.
    TSqliteBase base(Fichier(u".db"_s));
    return LignesDe(base.Prepare(sql));
}

void TProgrammeEssai::Regler(const QString& cle, const QString& valeur)
{
    EcrireConfiguration(Base(), cle, valeur);
}

void TProgrammeEssai::ReglerIni(const QString& section, const QString& cle, const QString& valeur)
{
    QDir().mkpath(m_donnees);
    TFichierIni ini = TFichierIni::Charger(Fichier(u".ini"_s));
    ini.Ecrire(section, cle, valeur);
    ini.Enregistrer(Fichier(u".ini"_s));
}

void TProgrammeEssai::ReglerHorloge(TDateTime depart, int vitesse)
{
    const QString date = JourDe(depart).toString(Qt::ISODate) + u' ' + HeureDe(depart).toString(Qt::ISODate);
    // For 2030-01-07 10:00:00 at speed 100 this gives "FAKETIME=@2030-01-07 10:00:00 x100". It
    // reaches only processes prepared afterwards.
    Variables << HorlogeSimulee << u"FAKETIME=@%1 x%2"_s.arg(date).arg(vitesse) << u"NO_FAKE_STAT=1"_s;
}

void TProgrammeEssai::DeplacerHorloge(const QDateTime& instant)
{
    const QString ecart = m_maison.filePath(u"clock"_s);
    // The file holds a signed offset in seconds: an instant one hour ahead gives +3600.
    EcrireFichier(
        ecart, QString::asprintf("%+lld\n", instant.toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch()).toUtf8());
    // The variables are added once; later calls only rewrite the file, which a running program
    // reads again when its one-second cache expires.
    if (!Variables.contains(HorlogeSimulee))
        Variables << HorlogeSimulee << u"FAKETIME_TIMESTAMP_FILE="_s + ecart << u"FAKETIME_CACHE_DURATION=1"_s
                  << u"FAKETIME_DONT_FAKE_MONOTONIC=1"_s << u"NO_FAKE_STAT=1"_s;
}

void TProgrammeEssai::Preparer(QProcess& processus, const QStringList& arguments) const
{
    const QStringList variables{u"HOME="_s + Maison(), u"XDG_RUNTIME_DIR="_s + Maison(), u"DISPLAY="_s + Ecran.Nom(),
                                u"QT_QPA_PLATFORM=xcb"_s, u"LC_ALL=C.UTF-8"_s};
    processus.setProgram(u"env"_s);
    // `env` takes assignments in order, so an entry of Variables overrides a default of the same
    // name. It then replaces itself with the program, so signals sent to this process reach the
    // program directly.
    processus.setArguments(variables + Variables + QStringList{DossierProgramme() + u"Tarvolen"_s} + arguments);
    processus.setStandardErrorFile(m_maison.filePath(u"errors"_s), QIODevice::Append);
    // The kernel kills the child when the thread that started it ends, even if a crash keeps the
    // destructor from running.
    processus.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void TProgrammeEssai::Lancer(const QStringList& arguments)
{
    m_base.reset();
    Preparer(m_processus, arguments);
    m_processus.start();
    if (!m_processus.waitForStarted(LimiteMs)) throw EErreur(m_processus.errorString());
}

void TProgrammeEssai::Demarrer()
{
    Lancer({u"/M"_s});
    // An early exit also ends the wait, so a failed start is reported at once and not after two
    // minutes.
    const auto fini = [this] { return FenetreVisible() || m_processus.state() == QProcess::NotRunning; };
    if (!Attendre(fini, std::chrono::milliseconds{LimiteMs}) || m_processus.state() == QProcess::NotRunning)
        throw EErreur(u"Tarvolen shows no window: "_s + Journal());
}

int TProgrammeEssai::Relancer(const QStringList& arguments)
{
    QProcess second;
    Relancer(second, arguments);
    // A timeout or a crash gives -1, which no normal exit code can be.
    return second.waitForFinished(LimiteMs) && second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
}

void TProgrammeEssai::Relancer(QProcess& second, const QStringList& arguments) const
{
    Preparer(second, arguments);
    second.start();
}

int TProgrammeEssai::RelancerSousUnAutreCompte(const QStringList& arguments)
{
    QProcess second;
    Preparer(second, arguments);
    // The command becomes setpriv with its options, then `env` and its arguments. This comes
    // before setProgram() because it still reads the old program name.
    second.setArguments(QStringList{u"--reuid=65534"_s, u"--regid=65534"_s, u"--clear-groups"_s, second.program()} +
                        second.arguments());
    second.setProgram(u"setpriv"_s);
    second.start();
    return second.waitForFinished(LimiteMs) && second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
}

bool TProgrammeEssai::EnCours() const
{
    // Asking for the lock could turn a starting instance away; the kernel lists those that are held.
    const QDir verrous(m_maison.filePath(u".local/share/Quenrith/instances"_s));
    const QStringList noms = verrous.entryList({u"*.lock"_s});
    if (noms.isEmpty()) return false;
    // /proc/locks writes the inode between a colon and a space, as in "08:01:123 "; matching both
    // keeps 123 from being found in 4123 or 1234.
    const QByteArray inode = SortieDe(u"stat"_s, {u"--format=%i"_s, verrous.filePath(noms.first())}).trimmed();
    return ContenuDe(u"/proc/locks"_s).contains(':' + inode + ' ');
}

bool TProgrammeEssai::AttendreLaFin()
{
    // The exit status is that of the process started by Lancer, while EnCours() extends the wait
    // to an instance that replaced it.
    return Attendre([this] { return m_processus.state() == QProcess::NotRunning && !EnCours(); }) &&
           m_processus.exitStatus() == QProcess::NormalExit && m_processus.exitCode() == 0;
}

bool TProgrammeEssai::Quitter()
{
    m_base.reset();
    return Relancer({u"/Q"_s}) == 0 && AttendreLaFin();
}

bool TProgrammeEssai::Terminer()
{
    m_base.reset();
    m_processus.terminate();
    return AttendreLaFin();
}

void TProgrammeEssai::Tuer()
{
    m_processus.kill();
    m_processus.waitForFinished(LimiteMs);
}

QString TProgrammeEssai::Journal() const
{
    return QString::fromUtf8(ContenuDe(m_maison.filePath(u"errors"_s)));
}
