#include "platform/windows_1252.h"

namespace {

// Windows-1252 is Latin-1 but for these 32 codes. The five unassigned ones keep their control character, so that
// any byte survives a round trip.
constexpr char16_t DebutZone = 0x80;
constexpr QStringView Zone = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(Zone.size() == 32);

bool DansZone(char16_t code)
{
    return code >= DebutZone && code < DebutZone + Zone.size();
}

char Encoder(QChar caractere)
{
    if (caractere.unicode() <= 0xFF && !DansZone(caractere.unicode())) return caractere.toLatin1();
    const qsizetype rang = Zone.indexOf(caractere);
    return rang < 0 ? '?' : static_cast<char>(DebutZone + rang);
}

} // namespace

QByteArray VersWindows1252(QStringView texte)
{
    QByteArray octets;
    octets.reserve(texte.size());
    for (const QChar caractere : texte)
        if (!caractere.isLowSurrogate()) octets += Encoder(caractere);
    return octets;
}

QString DepuisWindows1252(QByteArrayView octets)
{
    QString texte = QString::fromLatin1(octets);
    for (QChar& caractere : texte)
        if (DansZone(caractere.unicode())) caractere = Zone[caractere.unicode() - DebutZone];
    return texte;
}
