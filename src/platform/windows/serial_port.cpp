#include "platform/serial_port.h"

#include "platform/windows/win32.h"

#include <system_error>

using namespace Qt::StringLiterals;

namespace {

constexpr DWORD TailleTampon = 4096;

void Controler(bool reussi)
{
    if (!reussi) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

DCB Ligne(const TReglagesSerie& reglages)
{
    const bool materiel = reglages.ControleFlux == FluxSerie::Materiel;
    const bool logiciel = reglages.ControleFlux == FluxSerie::Logiciel;

    DCB ligne{.DCBlength = sizeof(DCB)};
    ligne.BaudRate = std::max(reglages.Vitesse, 1);
    ligne.ByteSize = static_cast<BYTE>(std::clamp(reglages.BitsDonnees, 5, 8));
    ligne.Parity = static_cast<BYTE>(reglages.Parite);
    ligne.StopBits = static_cast<BYTE>(reglages.BitsArret);
    ligne.fBinary = TRUE;
    ligne.fParity = reglages.Parite != PariteSerie::Aucune;
    ligne.fDtrControl = DTR_CONTROL_ENABLE;
    ligne.fOutxCtsFlow = materiel;
    ligne.fRtsControl = materiel ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE;
    ligne.fOutX = ligne.fInX = logiciel;
    ligne.XonChar = 0x11;
    ligne.XoffChar = 0x13;
    ligne.XonLim = ligne.XoffLim = 1024;
    return ligne;
}

/// A read then returns what is buffered, or waits that long for a first byte.
void ReglerDelais(HANDLE port, std::chrono::milliseconds lecture)
{
    COMMTIMEOUTS delais{MAXDWORD, MAXDWORD, static_cast<DWORD>(std::max<qint64>(lecture.count(), 1)), 0, 2000};
    SetCommTimeouts(port, &delais);
}

} // namespace

struct TPortSerie::TSysteme
{
    TPoignee Port;
};

TPortSerie::TPortSerie(const TReglagesSerie& reglages)
{
    const QString chemin = uR"(\\.\)"_s + reglages.Port;
    const HANDLE port = CreateFileW(Large(chemin), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    Controler(port != INVALID_HANDLE_VALUE);
    m_systeme = std::make_unique<TSysteme>(TPoignee(port));

    DCB ligne = Ligne(reglages);
    Controler(SetCommState(port, &ligne));
    SetupComm(port, TailleTampon, TailleTampon);
    ReglerDelais(port, std::chrono::milliseconds{100});
    PurgeComm(port, PURGE_RXCLEAR | PURGE_TXCLEAR);
}

TPortSerie::~TPortSerie() = default;

void TPortSerie::Ecrire(QByteArrayView octets)
{
    DWORD ecrits = 0;
    Controler(WriteFile(m_systeme->Port.get(), octets.data(), static_cast<DWORD>(octets.size()), &ecrits, nullptr));
    if (ecrits != static_cast<DWORD>(octets.size())) throw std::system_error(ERROR_TIMEOUT, std::system_category());
}

QByteArray TPortSerie::Lire(std::chrono::milliseconds delai)
{
    char tampon[TailleTampon];
    DWORD lus = 0;
    ReglerDelais(m_systeme->Port.get(), delai);
    if (!ReadFile(m_systeme->Port.get(), tampon, sizeof tampon, &lus, nullptr)) return {};
    return {tampon, static_cast<qsizetype>(lus)};
}

QStringList PortsSerieDuSysteme()
{
    HKEY cle = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, LR"(HARDWARE\DEVICEMAP\SERIALCOMM)", 0, KEY_READ, &cle) != ERROR_SUCCESS)
        return {};

    QStringList ports;
    for (DWORD index = 0;; ++index) {
        wchar_t nom[MAX_PATH];
        wchar_t port[MAX_PATH]{};
        DWORD tailleNom = MAX_PATH;
        DWORD taillePort = sizeof port - sizeof(wchar_t);
        const LSTATUS etat =
            RegEnumValueW(cle, index, nom, &tailleNom, nullptr, nullptr, reinterpret_cast<BYTE*>(port), &taillePort);
        if (etat == ERROR_SUCCESS)
            ports << QString::fromWCharArray(port).trimmed();
        else if (etat != ERROR_MORE_DATA)
            break;
    }
    RegCloseKey(cle);
    return ports;
}
