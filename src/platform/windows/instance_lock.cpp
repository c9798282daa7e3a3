#include "platform/instance_lock.h"

#include "platform/windows/win32.h"

using namespace Qt::StringLiterals;

struct TVerrouInstance::TSysteme
{
    QString Nom;
    TPoignee Mutex;
};

TVerrouInstance::TVerrouInstance(const QString& nom) : m_systeme(std::make_unique<TSysteme>(u"Quenrith-"_s + nom)) {}

TVerrouInstance::~TVerrouInstance() = default;

// A mutex that another user's instance holds is refused, and counts as held.
bool TVerrouInstance::Inaccessible() const
{
    return false;
}

bool TVerrouInstance::Prendre()
{
    if (m_systeme->Mutex) return true;

    SetLastError(ERROR_SUCCESS);
    TPoignee mutex(CreateMutexW(nullptr, FALSE, Large(m_systeme->Nom)));
    // Access is denied to the mutex of an instance that was started elevated.
    if (const DWORD erreur = GetLastError(); erreur == ERROR_ALREADY_EXISTS || erreur == ERROR_ACCESS_DENIED) {
        // Only the process that the user has just started may let the holder come to the front.
        AllowSetForegroundWindow(ASFW_ANY);
        return false;
    }
    m_systeme->Mutex = std::move(mutex);
    return true;
}

// The name of a mutex belongs to its logon session, but that of a pipe to the whole machine.
QString TVerrouInstance::NomCanal() const
{
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    return u"%1-%2"_s.arg(m_systeme->Nom).arg(session);
}

struct TProcessusDistant::TSysteme
{
    TPoignee Processus;
};

TProcessusDistant::TProcessusDistant(qintptr descripteur) : m_systeme(std::make_unique<TSysteme>())
{
    ULONG numero = 0;
    if (GetNamedPipeServerProcessId(reinterpret_cast<HANDLE>(descripteur), &numero) && numero != GetCurrentProcessId())
        m_systeme->Processus.reset(OpenProcess(SYNCHRONIZE, FALSE, numero));
}

TProcessusDistant::~TProcessusDistant() = default;

bool TProcessusDistant::AttendreFin(QDeadlineTimer limite) const
{
    if (!m_systeme->Processus) return true;
    const DWORD delai = limite.isForever() ? INFINITE : DWORD(limite.remainingTime());
    return WaitForSingleObject(m_systeme->Processus.get(), delai) != WAIT_TIMEOUT;
}
