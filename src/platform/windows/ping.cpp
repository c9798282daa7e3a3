#include "platform/ping.h"

#include <QHostInfo>
#include <QtEndian>

#include <winsock2.h>

#include "platform/windows/win32.h"

#include <iphlpapi.h>

#include <icmpapi.h>

namespace {

bool Repond(quint32 adresse, std::chrono::milliseconds delai)
{
    const HANDLE ouvert = IcmpCreateFile();
    if (ouvert == INVALID_HANDLE_VALUE) return false;
    const TPossede<void, IcmpCloseHandle> icmp(ouvert);

    // The rest of the buffer is for an error message. One from a router counts as a reply, hence the status.
    ICMP_ECHO_REPLY reponses[4]{};
    char requete = 0;
    return IcmpSendEcho(icmp.get(), qToBigEndian(adresse), &requete, 0, nullptr, reponses, sizeof reponses,
                        static_cast<DWORD>(delai.count())) > 0 &&
           reponses[0].Status == IP_SUCCESS;
}

} // namespace

bool EnvoyerPing(const QString& hote, std::chrono::milliseconds delai)
{
    for (const QHostAddress& adresse : QHostInfo::fromName(hote).addresses())
        if (adresse.protocol() == QAbstractSocket::IPv4Protocol) return Repond(adresse.toIPv4Address(), delai);
    return false;
}
