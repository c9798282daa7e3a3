/*
 * Starts real programs for tests and makes sure that they stop. A port is reserved first, then the
 * program runs under a guarding shell, and its owner polls until the port accepts connections or
 * the program has ended. The arguments are kept so that the same server can be stopped and started
 * again on the same port and files. Waiting here blocks the thread and shares one limit, and most
 * failures surface as exceptions.
 */
#include "support/servers/server.h"

#include "core/error.h"
#include "support/support.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

constexpr int LimiteMs = 120'000;

/// Ends the current test as skipped, from any depth.
[[noreturn]] void Sauter(const char* raison)
{
    // GTEST_SKIP returns from the function that holds it, so the lambda confines that return and
    // the throw below unwinds the callers.
    [raison] { GTEST_SKIP() << raison; }();
    throw testing::AssertionException({testing::TestPartResult::kSkip, __FILE__, __LINE__, raison});
}

QString Trouver(const QString& programme)
{
    if (QSysInfo::kernelType() == "winnt") Sauter("needs a Linux program");
    QString chemin = QStandardPaths::findExecutable(programme);
    if (chemin.isEmpty()) chemin = QStandardPaths::findExecutable(programme, {u"/usr/sbin"_s});
    if (chemin.isEmpty()) throw EErreur(programme + " is not installed: run scripts/setup test");
    return chemin;
}

} // namespace

TPortReserve::TPortReserve()
{
    // Below the range of outgoing connections. Holding the UDP port of the same number warns other tests off.
    for (int essai = 0; essai < 1000; ++essai) {
        // The upper bound is excluded: 15000 to 31999.
        const auto numero = static_cast<quint16>(QRandomGenerator::system()->bounded(15'000, 32'000));
        if (!m_jeton.bind(QHostAddress::LocalHost, numero, QUdpSocket::DontShareAddress)) continue;
        // The probing listener is a temporary and closes at once, leaving the TCP port free for
        // the server, while m_jeton stays bound for the object's life.
        if (QTcpServer().listen(QHostAddress::LocalHost, numero)) return;
        m_jeton.close();
    }
    throw EErreur(u"No free port"_s);
}

TProcessusPrive::~TProcessusPrive()
{
    Arreter();
}

// The program's input is /dev/null, so only the shell reads our pipe. `kill 0` reaches the shell's
// whole group, and setsid keeps the test itself out of that group. `env` takes the NAME=value
// words that come before the program.
void TProcessusPrive::Lancer(const QString& programme, const QStringList& arguments, const QStringList& variables)
{
    // The shell leads a process group of its own, which it kills when the program ends or our pipe closes.
    const QString garde = uR"((env "$@" </dev/null; kill -KILL 0) & read -r _; kill -KILL 0)"_s;
    m_gardien.setProcessChannelMode(QProcess::MergedChannels);
    m_gardien.setStandardOutputFile(m_dossier.filePath(u"output"_s), QIODevice::Append);
    m_gardien.start(Trouver(u"setsid"_s),
                    QStringList{"sh", "-c", garde, "sh"} << variables << Trouver(programme) << arguments);
    if (!m_gardien.waitForStarted(LimiteMs)) throw EErreur(programme + ": " + m_gardien.errorString());
}

void TProcessusPrive::Arreter()
{
    // Ends the shell's `read`, which leads it to kill the group. No message is ever written to
    // this pipe.
    m_gardien.closeWriteChannel();
    m_gardien.waitForFinished(LimiteMs);
}

bool TProcessusPrive::EnCours()
{
    // Lets QProcess notice an exit without an event loop; state() alone could still say Running.
    m_gardien.waitForFinished(0);
    return m_gardien.state() == QProcess::Running;
}

QString TProcessusPrive::Journal() const
{
    return QString::fromUtf8(ContenuDe(m_dossier.filePath(u"output"_s)));
}

QString TServeurPrive::Hote() const
{
    return u"127.0.0.1:%1"_s.arg(Port());
}

void TServeurPrive::Lancer(const QString& programme, const QStringList& arguments, const QStringList& variables,
                           const std::function<bool()>& pret)
{
    m_programme = programme;
    m_arguments = arguments;
    m_variables = variables;
    m_pret = pret;
    Relancer();
}

void TServeurPrive::Arreter()
{
    m_processus.Arreter();
    // A port that still accepted connections would make the next start look ready too early.
    Patienter([this] { return !Ecoute(); }, m_programme + " does not stop");
}

void TServeurPrive::Relancer()
{
    for (int essai = 1;; ++essai) {
        Arreter();
        m_processus.Lancer(m_programme, m_arguments, m_variables);
        // Also stops waiting when the program dies, so a crash costs no full timeout. The next
        // line tells the two outcomes apart.
        Patienter([this] { return (Ecoute() && (!m_pret || m_pret())) || !m_processus.EnCours(); },
                  m_programme + " does not start");
        if (m_processus.EnCours()) return;
        // The third failure throws. The output file is opened for appending, so the message holds
        // what all the tries wrote.
        if (essai == 3) throw EErreur(m_programme + " ended: " + Journal());
    }
}

bool TServeurPrive::Ecoute() const
{
    QTcpSocket sonde;
    sonde.connectToHost(QHostAddress::LocalHost, Port());
    return sonde.waitForConnected(LimiteMs);
}

QByteArray SortieDe(const QString& programme, const QStringList& arguments)
{
    QProcess processus;
    processus.start(Trouver(programme), arguments, QIODevice::ReadOnly);
    if (!processus.waitForFinished(LimiteMs) || processus.exitStatus() != QProcess::NormalExit ||
        processus.exitCode() != 0)
        throw EErreur(programme + " failed: " + QString::fromUtf8(processus.readAllStandardError()));
    return processus.readAllStandardOutput();
}

void Patienter(const std::function<bool()>& condition, const QString& echec)
{
    // The condition is tested before the clock, so one that already holds returns without
    // sleeping.
    for (const QDeadlineTimer limite(LimiteMs); !condition(); QThread::msleep(10))
        if (limite.hasExpired()) throw EErreur(echec);
}
