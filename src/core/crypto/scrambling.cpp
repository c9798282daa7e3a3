/*
 * Keeps the key text behind a mutex and uses it to turn passwords into Base64 text and back. RC4
 * is its own inverse, so one routine serves both directions, and a password comes back intact when
 * the key text is the one it was stored with.
 */
#include "core/crypto/scrambling.h"

#include "core/text/encoding.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <array>
#include <mutex>
#include <numeric>

namespace {

std::mutex VerrouCle;
QString CleInstallation;

QByteArray ChiffrerRC4(QByteArray octets, const QString& cle)
{
    const QByteArray empreinte = QCryptographicHash::hash(VersAnsi(cle), QCryptographicHash::Sha1);
    std::array<quint8, 256> etat{};
    std::iota(etat.begin(), etat.end(), 0);
    quint8 j = 0;
    for (int i = 0; i < 256; ++i) {
        // The 20 bytes of the SHA-1 repeat over the 256 rounds, so round 20 uses byte 0 again. The
        // quint8 sum wraps modulo 256, which keeps j inside the table.
        j += etat[i] + static_cast<quint8>(empreinte[i % empreinte.size()]);
        std::swap(etat[i], etat[j]);
    }

    quint8 i = j = 0;
    for (char& octet : octets) {
        // The index is raised before use, so the first byte uses entry 1; after 255 it wraps to 0.
        j += etat[++i];
        std::swap(etat[i], etat[j]);
        octet = static_cast<char>(octet ^ etat[static_cast<quint8>(etat[i] + etat[j])]);
    }
    return octets;
}

} // namespace

QString CleBrouillage()
{
    const std::scoped_lock verrou(VerrouCle);
    // The copy is made while the lock is held, so a later change of key does not touch the
    // caller's string.
    return CleInstallation;
}

void DefinirCleBrouillage(const QString& cle)
{
    const std::scoped_lock verrou(VerrouCle);
    CleInstallation = cle;
}

QString NouvelleCleBrouillage()
{
    constexpr QStringView alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString cle(18, Qt::Uninitialized);
    for (QChar& caractere : cle)
        caractere = alphabet[QRandomGenerator::system()->bounded(alphabet.size())];
    return cle;
}

QString BrouillerMotDePasse(const QString& texte, const QString& cle)
{
    return QString::fromLatin1(ChiffrerRC4(VersAnsi(texte), cle).toBase64());
}

QString DebrouillerMotDePasse(const QString& texte, const QString& cle)
{
    const auto octets = QByteArray::fromBase64Encoding(texte.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return octets ? DepuisAnsi(ChiffrerRC4(*octets, cle)) : QString();
}
