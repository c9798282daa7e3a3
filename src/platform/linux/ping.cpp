/*
 * Resolves a host name to one IPv4 address, sends it a single ICMP echo request and waits for the
 * matching reply until a deadline. The sequence number drawn for the request is what ties the
 * steps together: the wait takes a reply for ours by that number alone.
 */
#include "platform/ping.h"

#include "platform/linux/file_descriptor.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>

#include <netdb.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>

#include <array>
#include <cstring>
#include <optional>

namespace {

std::optional<sockaddr> ResoudreHote(const QString& hote)
{
    const addrinfo filtre{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* adresses = nullptr;
    if (getaddrinfo(hote.toUtf8().constData(), nullptr, &filtre, &adresses) != 0) return std::nullopt;
    // Copied before the list is freed, since the entry points into it; an IPv4 address fits whole
    // in a plain sockaddr.
    const sockaddr premiere = *adresses->ai_addr;
    freeaddrinfo(adresses);
    return premiere;
}

icmphdr DemandeEcho()
{
    icmphdr demande{.type = ICMP_ECHO};
    demande.un.echo.sequence = static_cast<quint16>(QRandomGenerator::global()->generate());
    // The ones' complement sum of the header's two non-zero words, with the carry folded back in.
    // On a little-endian machine, sequence 0x1234 gives 0x0008 + 0x1234 = 0x123C, hence the
    // checksum 0xEDC3.
    const quint32 somme = htons(ICMP_ECHO << 8) + demande.un.echo.sequence;
    demande.checksum = static_cast<quint16>(~(somme + (somme >> 16)));
    return demande;
}

/// A raw socket gets every ICMP packet of the host, each behind its IP header.
bool AttendreEcho(int prise, bool brute, quint16 sequence, QDeadlineTimer limite)
{
    while (!limite.hasExpired()) {
        pollfd attente{.fd = prise, .events = POLLIN};
        if (poll(&attente, 1, static_cast<int>(limite.remainingTime())) <= 0) continue;

        std::array<quint8, 128> paquet{};
        const ssize_t recus = recv(prise, paquet.data(), paquet.size(), MSG_DONTWAIT);
        if (recus < 0 && errno != EAGAIN && errno != EINTR) return false;
        // The low four bits count the IP header in 32-bit words: 0x45 gives 5 * 4 = 20 bytes.
        const ssize_t debut = brute ? (paquet[0] & 0x0F) * 4 : 0;
        // Also skips a receive that returned -1 because nothing was there or a signal came.
        if (recus - debut < static_cast<ssize_t>(sizeof(icmphdr))) continue;

        icmphdr reponse{};
        std::memcpy(&reponse, &paquet[debut], sizeof reponse);
        if (reponse.type == ICMP_ECHOREPLY && reponse.un.echo.sequence == sequence) return true;
    }
    return false;
}

} // namespace

bool EnvoyerPing(const QString& hote, std::chrono::milliseconds delai)
{
    const std::optional<sockaddr> adresse = ResoudreHote(hote);
    if (!adresse) return false;

    // The datagram kind comes first because it can be open to ordinary users, while a raw socket
    // needs a privilege.
    for (const int genre : {SOCK_DGRAM, SOCK_RAW}) {
        const TDescripteurFichier prise(socket(AF_INET, genre | SOCK_CLOEXEC, IPPROTO_ICMP));
        if (!prise.Ouvert()) continue;
        const icmphdr demande = DemandeEcho();
        return connect(prise.Numero(), &*adresse, sizeof *adresse) == 0 &&
               send(prise.Numero(), &demande, sizeof demande, 0) > 0 &&
               AttendreEcho(prise.Numero(), genre == SOCK_RAW, demande.un.echo.sequence, QDeadlineTimer(delai));
    }
    return true;
}
