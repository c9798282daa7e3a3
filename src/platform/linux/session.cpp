/*
 * Turns stop signals, clock changes and time zone changes into Qt signals. Each source reaches the
 * event loop through a descriptor or a folder watch, so the Qt signals are emitted from ordinary
 * code and not from a signal handler. The handler finds its descriptor in a global, which the
 * constructor sets and the destructor clears.
 */
#include "platform/session.h"

#include "platform/linux/file_descriptor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <sys/timerfd.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <map>

using namespace Qt::StringLiterals;

namespace {

std::atomic<int> ReveilArret = -1;

void SignalerArret(int)
{
    // The handler may interrupt code that is about to read errno, so its value is put back.
    const int erreur = errno;
    eventfd_write(ReveilArret, 1);
    errno = erreur;
}

QString FuseauActuel()
{
    // Follows the symbolic link, so the path of the zone's own file identifies the zone.
    return QFileInfo(u"/etc/localtime"_s).canonicalFilePath();
}

} // namespace

struct TSessionSysteme::TSysteme
{
    void CapterSignaux()
    {
        // Set before the handlers are installed, so that the first signal already finds the
        // descriptor.
        ReveilArret = Arret.Numero();
        struct sigaction action = {};
        action.sa_handler = SignalerArret;
        action.sa_flags = SA_RESTART;
        for (const int numero : {SIGTERM, SIGINT, SIGHUP}) {
            sigaction(numero, nullptr, &ActionsPrecedentes[numero]);
            // A SIGHUP that was ignored at the start stays ignored, so the program outlives its
            // terminal.
            const bool sousNohup = numero == SIGHUP && ActionsPrecedentes[numero].sa_handler == SIG_IGN;
            if (!sousNohup) sigaction(numero, &action, nullptr);
        }
    }

    /// A timer that never expires, but that the kernel cancels whenever the clock is set.
    void GuetterHorloge() const
    {
        // Not the largest date, which overflows under a simulated clock and then expires at once, over and over.
        constexpr time_t DixAns = 10 * 365 * 86'400;
        // An absolute date: when the clock reads 1,000,000,000 s, the timer is set for
        // 1,315,360,000 s.
        const itimerspec jamais{.it_value = {.tv_sec = std::time(nullptr) + DixAns}};
        timerfd_settime(Horloge.Numero(), TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &jamais, nullptr);
    }

    // The descriptors are declared before their notifiers, so they are created first and destroyed
    // last.
    TDescripteurFichier Arret{eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
    TDescripteurFichier Horloge{timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK)};
    QSocketNotifier GuetArret{Arret.Numero(), QSocketNotifier::Read};
    QSocketNotifier GuetHorloge{Horloge.Numero(), QSocketNotifier::Read};
    // Watches the folder, because changing the zone usually replaces the link itself.
    QFileSystemWatcher GuetFuseau{{u"/etc"_s}};
    QString Fuseau = FuseauActuel();
    std::map<int, struct sigaction> ActionsPrecedentes;
};

TSessionSysteme::TSessionSysteme(QObject* parent) : QObject(parent), m_systeme(std::make_unique<TSysteme>())
{
    m_systeme->CapterSignaux();
    connect(&m_systeme->GuetArret, &QSocketNotifier::activated, this, [this] {
        // Reading resets the counter, so several signals that came before it give one
        // FinDeSession.
        eventfd_t recus = 0;
        if (eventfd_read(m_systeme->Arret.Numero(), &recus) == 0) emit FinDeSession();
    });

    m_systeme->GuetterHorloge();
    connect(&m_systeme->GuetHorloge, &QSocketNotifier::activated, this, [this] {
        // Arming again clears the pending event, which would otherwise keep the notifier firing,
        // and watches for the next change.
        m_systeme->GuetterHorloge();
        emit HorlogeChangee();
    });
    connect(&m_systeme->GuetFuseau, &QFileSystemWatcher::directoryChanged, this, [this] {
        const QString fuseau = FuseauActuel();
        // Other changes in /etc also lead here; those that leave the zone's path alone are
        // dropped.
        if (std::exchange(m_systeme->Fuseau, fuseau) != fuseau) emit HorlogeChangee();
    });

    // By name, because the session manager speaks through Qt Gui, which this library does not link.
    if (qApp->inherits("QGuiApplication"))
        connect(qApp, SIGNAL(commitDataRequest(QSessionManager&)), this, SIGNAL(FinAnnoncee()));
}

TSessionSysteme::~TSessionSysteme()
{
    // The former actions return while the descriptor is still open: m_systeme goes after this
    // body, and no signal may reach the handler then.
    for (const auto& [numero, action] : m_systeme->ActionsPrecedentes)
        sigaction(numero, &action, nullptr);
    ReveilArret = -1;
}
