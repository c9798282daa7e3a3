/*
 * Starts a private PulseAudio with two null sinks and changes its modules through pactl while it
 * runs. The constructor sets PULSE_SERVER for the whole process, which is how later pactl calls
 * and other children find this server. Unplugging an output unloads its sink module, and plugging
 * it back loads one with the same arguments.
 */
#include "support/linux/sound_server.h"

using namespace Qt::StringLiterals;

namespace {

QString Sortie(const QString& nom)
{
    // A name other than "Studio" gets 44.1 kHz. It must contain no space, because spaces separate
    // the module's arguments.
    const int frequence = nom == u"Studio" ? 48000 : 44100;
    // Without rewinds a sink renders 50 ms ahead in place of two seconds, so that a new stream is heard at once.
    return u"module-null-sink sink_name=%1 sink_properties=device.description=%1 rate=%2 norewinds=1"_s.arg(nom).arg(
        frequence);
}

} // namespace

TServeurSonPrive::TServeurSonPrive()
{
    const QString prise = m_dossier.filePath(u"native"_s);
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(prise));

    const QString dossier = m_dossier.path();
    // -n skips the default script, so only the modules listed here are loaded, and the idle time
    // of -1 keeps the server up without clients.
    m_serveur.Lancer("pulseaudio",
                     {"-n", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm", "-L", Sortie("Studio"), "-L",
                      Sortie("Casque"), "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + prise},
                     {"HOME=" + dossier, "PULSE_RUNTIME_PATH=" + dossier, "PULSE_STATE_PATH=" + dossier,
                      "DBUS_SESSION_BUS_ADDRESS=disabled:"});
    Patienter(
        [] {
            return QProcess::execute("sh", {"-c", "pactl info >/dev/null 2>&1"}) == 0;
        },
        "PulseAudio did not start");
}

void TServeurSonPrive::JouerSinus(const QString& sortie, int hauteur)
{
    SortieDe(u"pactl"_s, {u"load-module"_s, u"module-sine"_s, u"sink="_s + sortie, u"frequency=%1"_s.arg(hauteur)});
}

void TServeurSonPrive::Debrancher(const QString& sortie)
{
    for (const QByteArray& module : SortieDe(u"pactl"_s, {u"list"_s, u"short"_s, u"modules"_s}).split('\n')) {
        // A line holds the module's number, name and arguments, separated by tabs. A sine module
        // names its output with "sink=", so it does not match.
        if (module.contains("sink_name=" + sortie.toUtf8()))
            SortieDe(u"pactl"_s, {u"unload-module"_s, QString::fromUtf8(module.split('\t').front())});
    }
}

void TServeurSonPrive::Rebrancher(const QString& sortie)
{
    SortieDe(u"pactl"_s, QStringList{u"load-module"_s} + Sortie(sortie).split(u' '));
}
