#include "support/linux/sound_server.h"

#include "support/linux/sounds.h"
#include "support/support.h"

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {

QString Sortie(const QString& nom, int frequence)
{
    // Without rewinds a sink renders 50 ms ahead in place of two seconds, so that a new stream is heard at once.
    return u"module-null-sink sink_name=%1 sink_properties=device.description=%1 rate=%2 norewinds=1"_s.arg(nom).arg(
        frequence);
}

} // namespace

TServeurSonPrive::TServeurSonPrive()
{
    const QString prise = m_dossier.filePath(u"native"_s);
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(prise));

    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : {u"HOME"_s, u"PULSE_RUNTIME_PATH"_s, u"PULSE_STATE_PATH"_s})
        environnement.insert(variable, m_dossier.path());
    environnement.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"disabled:"_s);
    m_serveur.setProcessEnvironment(environnement);
    m_serveur.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_serveur.start(u"pulseaudio"_s, {u"-n"_s, u"--exit-idle-time=-1"_s, u"--use-pid-file=no"_s, u"--disable-shm"_s,
                                      u"-L"_s, Sortie(u"Studio"_s, 48000), u"-L"_s, Sortie(u"Casque"_s, 44100), u"-L"_s,
                                      u"module-native-protocol-unix auth-anonymous=1 socket="_s + prise});
    const auto repond = [] { return QProcess::execute(u"sh"_s, {u"-c"_s, u"pactl info >/dev/null 2>&1"_s}) == 0; };
    if (!Attendre(repond)) throw std::runtime_error("pulseaudio: " + m_serveur.readAllStandardError().toStdString());
}

TServeurSonPrive::~TServeurSonPrive()
{
    Tuer();
}

void TServeurSonPrive::JouerSinus(const QString& sortie, int hauteur)
{
    LancerOutilSon(u"pactl"_s,
                   {u"load-module"_s, u"module-sine"_s, u"sink="_s + sortie, u"frequency=%1"_s.arg(hauteur)});
}

void TServeurSonPrive::Debrancher(const QString& sortie)
{
    for (const QByteArray& module : LancerOutilSon(u"pactl"_s, {u"list"_s, u"short"_s, u"modules"_s}).split('\n')) {
        if (module.contains("sink_name=" + sortie.toUtf8()))
            LancerOutilSon(u"pactl"_s, {u"unload-module"_s, QString::fromUtf8(module.split('\t').front())});
    }
}

void TServeurSonPrive::Tuer()
{
    m_serveur.kill();
    m_serveur.waitForFinished();
}
