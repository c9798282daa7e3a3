#include "platform/instance_lock.h"

#include "platform/linux/file_descriptor.h"
#include "platform/permissions.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/syscall.h>

using namespace Qt::StringLiterals;

namespace {

// Not the runtime folder: a start from cron or ssh may see another one, or none.
int OuvrirDossierPrive()
{
    const QString dossier =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Quenrith/instances"_s;
    QDir().mkpath(dossier);
    ReserverAuProprietaire(dossier);
    return open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

struct TVerrouInstance::TSysteme
{
    explicit TSysteme(const QString& nom)
        : Nom(nom), Dossier(OuvrirDossierPrive()),
          Fichier(openat(Dossier.Numero(), QFile::encodeName(nom + u".lock"_s).constData(),
                         O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR))
    {
    }

    QString Nom;
    TDescripteurFichier Dossier;
    TDescripteurFichier Fichier;
};

TVerrouInstance::TVerrouInstance(const QString& nom) : m_systeme(std::make_unique<TSysteme>(nom)) {}

TVerrouInstance::~TVerrouInstance() = default;

bool TVerrouInstance::Prendre()
{
    return flock(m_systeme->Fichier.Numero(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

bool TVerrouInstance::Inaccessible() const
{
    return !m_systeme->Fichier.Ouvert();
}

// A socket's path holds 107 bytes, which a home folder may exceed: the open folder gives a short way to it.
QString TVerrouInstance::NomCanal() const
{
    return u"/proc/self/fd/%1/%2"_s.arg(m_systeme->Dossier.Numero()).arg(m_systeme->Nom);
}

namespace {

int OuvrirProcessusDistant(qintptr descripteur)
{
    ucred distant{};
    socklen_t taille = sizeof distant;
    if (getsockopt(int(descripteur), SOL_SOCKET, SO_PEERCRED, &distant, &taille) != 0 || distant.pid <= 0 ||
        distant.pid == getpid())
        return -1;
    // Unlike its number, this stays with the process: it is ready once the process has ended, and never names another.
    return int(syscall(SYS_pidfd_open, distant.pid, 0));
}

} // namespace

struct TProcessusDistant::TSysteme
{
    explicit TSysteme(int processus) : Processus(processus) {}

    TDescripteurFichier Processus;
};

TProcessusDistant::TProcessusDistant(qintptr descripteur)
    : m_systeme(std::make_unique<TSysteme>(OuvrirProcessusDistant(descripteur)))
{
}

TProcessusDistant::~TProcessusDistant() = default;

bool TProcessusDistant::AttendreFin(QDeadlineTimer limite) const
{
    if (!m_systeme->Processus.Ouvert()) return true;
    for (pollfd attente{m_systeme->Processus.Numero(), POLLIN, 0};;) {
        const int pret = poll(&attente, 1, limite.isForever() ? -1 : int(limite.remainingTime()));
        if (pret >= 0 || errno != EINTR) return pret != 0;
    }
}
