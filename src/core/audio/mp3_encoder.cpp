#include "core/audio/mp3_encoder.h"

#include "core/language/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

constexpr int DelaiFinMs = 60'000;

/// Some three minutes of sound: an encoder that far behind will not catch up.
constexpr qint64 RetardMaximal = 32 << 20;

/// Beside the program, else on the PATH; never in the current folder, which a relative entry would stand for.
QString ProgrammeLame()
{
    QStringList dossiers = qEnvironmentVariable("PATH").split(QDir::listSeparator());
    dossiers.removeIf([](const QString& dossier) { return !QDir::isAbsolutePath(dossier); });
    dossiers.prepend(QCoreApplication::applicationDirPath());
    const QString programme = QStandardPaths::findExecutable(u"lame"_s, dossiers);
    if (programme.isEmpty()) throw EAudio(Texte(Msg::LameIntrouvable));
    return programme;
}

QString Kilohertz(int frequence)
{
    return QString::number(frequence / 1000.0);
}

} // namespace

TEncodeurMp3::TEncodeurMp3(const QString& fichier, int frequenceSource, TFormatMp3 format)
{
    QStringList arguments{u"--quiet"_s, u"-r"_s, u"-s"_s, Kilohertz(frequenceSource)};
    if (format.Canaux == 1) arguments << u"-m"_s << u"m"_s;
    arguments << u"--resample"_s << Kilohertz(format.Frequence) << u"--cbr"_s << u"-b"_s
              << QString::number(format.Debit) << u"-"_s << u"-"_s;

    // The file is opened here: on Windows the encoder would mangle a name outside the system's code page.
    m_processus.setStandardOutputFile(fichier);
    m_processus.start(ProgrammeLame(), arguments);
    if (!m_processus.waitForStarted()) Echouer();
}

TEncodeurMp3::~TEncodeurMp3()
{
    AttendreLaFin();
}

void TEncodeurMp3::Ecrire(std::span<const qint16> echantillons)
{
    m_processus.write(reinterpret_cast<const char*>(echantillons.data()), std::ssize(std::as_bytes(echantillons)));
    // What the pipe cannot take yet waits in the process object: a slow disk must not hold the capture up.
    while (m_processus.bytesToWrite() > 0 && m_processus.waitForBytesWritten(10)) {
    }
    m_processus.waitForFinished(0);
    if (m_processus.bytesToWrite() > RetardMaximal) m_processus.kill();
    if (m_processus.state() != QProcess::Running) Echouer();
}

void TEncodeurMp3::Terminer()
{
    if (!AttendreLaFin() || m_processus.exitStatus() != QProcess::NormalExit || m_processus.exitCode() != 0) Echouer();
}

bool TEncodeurMp3::AttendreLaFin()
{
    if (m_processus.state() == QProcess::NotRunning) return false;
    m_processus.closeWriteChannel();
    if (m_processus.waitForFinished(DelaiFinMs)) return true;
    m_processus.kill();
    m_processus.waitForFinished();
    return false;
}

void TEncodeurMp3::Echouer()
{
    const QString plainte = QString::fromLocal8Bit(m_processus.readAllStandardError()).simplified();
    throw EAudio(u"lame : "_s + (plainte.isEmpty() ? m_processus.errorString() : plainte));
}
