/*
 * Opens a serial device under an exclusive lock, sets its line to the requested format, then moves
 * bytes with a time limit on each call. The descriptor is non-blocking, so all waiting happens in
 * poll, and the reads and writes take or give what the kernel has room for. A failed system call
 * in the constructor or in a write becomes an exception that carries errno.
 */
#include "platform/serial_port.h"

#include "platform/linux/file_descriptor.h"

#include <QDeadlineTimer>
#include <QDir>

// The kernel's own structure, since the C library's knows only a fixed list of speeds.
#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>

#include <system_error>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Reads errno, so nothing that could change it may run between the tested system call and this
// one.
void Controler(bool reussi)
{
    if (!reussi) throw std::system_error(errno, std::generic_category());
}

termios2 Ligne(const TReglagesSerie& reglages)
{
    // Indexed by the clamped size less 5: 7 bits gives index 2, CS7, and 9 is taken as 8.
    constexpr tcflag_t tailles[] = {CS5, CS6, CS7, CS8};
    // In the order of PariteSerie, whose values are the indices; reordering either one alone would
    // select the wrong parity.
    constexpr tcflag_t parites[] = {0, PARENB | PARODD, PARENB, PARENB | CMSPAR | PARODD, PARENB | CMSPAR};

    // All flags start cleared, so the line is raw: no echo, no line editing, no translation of
    // bytes.
    termios2 ligne{};
    // BOTHER makes the kernel take the speed as a plain number from the two speed fields, and
    // CLOCAL has it ignore the modem's carrier.
    ligne.c_cflag = CREAD | CLOCAL | HUPCL | BOTHER | tailles[std::clamp(reglages.BitsDonnees, 5, 8) - 5] |
                    parites[static_cast<int>(reglages.Parite)];
    // At least 1, because a speed of zero asks the line to hang up.
    ligne.c_ispeed = ligne.c_ospeed = std::max(reglages.Vitesse, 1);
    // With five data bits, the hardware makes this one and a half.
    if (reglages.BitsArret != BitsArretSerie::Un) ligne.c_cflag |= CSTOPB;
    if (reglages.Parite != PariteSerie::Aucune) ligne.c_iflag |= INPCK;
    if (reglages.ControleFlux == FluxSerie::Materiel) ligne.c_cflag |= CRTSCTS;
    if (reglages.ControleFlux == FluxSerie::Logiciel) ligne.c_iflag |= IXON | IXOFF;
    ligne.c_cc[VSTART] = 0x11;
    ligne.c_cc[VSTOP] = 0x13;
    return ligne;
}

// An error or a hang-up also counts as ready: the read or write that follows then meets it.
bool Pret(int descripteur, short evenement, const QDeadlineTimer& limite)
{
    pollfd attente{descripteur, evenement, 0};
    return poll(&attente, 1, static_cast<int>(limite.remainingTime())) > 0;
}

} // namespace

struct TPortSerie::TSysteme : TDescripteurFichier
{
    using TDescripteurFichier::TDescripteurFichier;
};

TPortSerie::TPortSerie(const TReglagesSerie& reglages)
{
    // A bare name such as ttyS0 becomes /dev/ttyS0, while an absolute path stays as it is.
    const QByteArray chemin = QFile::encodeName(QDir(u"/dev"_s).filePath(reglages.Port));
    // Without O_NONBLOCK, opening could wait for a carrier; without O_NOCTTY, the port could
    // become the program's controlling terminal.
    const int port = open(chemin.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    Controler(port >= 0);
    m_systeme = std::make_unique<TSysteme>(port);

    const termios2 ligne = Ligne(reglages);
    // The lock comes before the settings, so a port that another program holds locked is refused
    // without changing its line.
    Controler(flock(port, LOCK_EX | LOCK_NB) == 0 && ioctl(port, TCSETS2, &ligne) == 0);
    // Drops what arrived before these settings took effect.
    ioctl(port, TCFLSH, TCIOFLUSH);
}

TPortSerie::~TPortSerie() = default;

void TPortSerie::Ecrire(QByteArrayView octets)
{
    // One deadline covers the whole buffer, however many partial writes it takes.
    for (const QDeadlineTimer limite(2s); !octets.isEmpty();) {
        if (!Pret(m_systeme->Numero(), POLLOUT, limite) || limite.hasExpired()) {
            // Closing would otherwise wait for the line to take what is left.
            ioctl(m_systeme->Numero(), TCFLSH, TCOFLUSH);
            throw std::system_error(std::make_error_code(std::errc::timed_out));
        }
        const ssize_t ecrits = write(m_systeme->Numero(), octets.data(), octets.size());
        Controler(ecrits >= 0 || errno == EAGAIN || errno == EINTR);
        // If 4 bytes of 10 were taken, 6 remain; a write put off with -1 removes none and is tried
        // again.
        octets = octets.sliced(std::max<ssize_t>(ecrits, 0));
    }
}

QByteArray TPortSerie::Lire(std::chrono::milliseconds delai)
{
    char tampon[4096];
    if (!Pret(m_systeme->Numero(), POLLIN, QDeadlineTimer(delai))) return {};
    // Returns at most 4096 bytes; the rest waits in the kernel for the next call.
    return {tampon, std::max<ssize_t>(read(m_systeme->Numero(), tampon, sizeof tampon), 0)};
}

QStringList PortsSerieDuSysteme()
{
    // Consoles have no device behind them, and the kernel lists unfitted ports with the type 0.
    const QDir terminaux(u"/sys/class/tty"_s);
    QStringList ports = terminaux.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // A port with a device but no readable type file is kept.
    ports.removeIf([&](const QString& nom) {
        QFile type(terminaux.filePath(nom + u"/type"_s));
        return !terminaux.exists(nom + u"/device"_s) ||
               (type.open(QIODevice::ReadOnly) && type.readLine().trimmed() == "0");
    });
    return ports;
}
