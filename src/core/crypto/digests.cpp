/*
 * Computes hashes and a CRC-32, and writes numbers as hexadecimal text; the encoding chosen for a
 * text decides its result.
 */
#include "core/crypto/digests.h"

#include "core/text/encoding.h"
#include "core/text/text.h"

#include <QCryptographicHash>

#include <zlib.h>

QString HashMD5Hex(QByteArrayView octets)
{
    return QString::fromLatin1(QCryptographicHash::hash(octets, QCryptographicHash::Md5).toHex().toUpper());
}

QString HashSHA256Hex(QStringView texte)
{
    return QString::fromLatin1(QCryptographicHash::hash(VueRognee(texte).toUtf8(), QCryptographicHash::Sha256).toHex());
}

quint32 Crc32Texte(const QString& texte)
{
    const QByteArray octets = VersAnsi(texte);
    return static_cast<quint32>(crc32_z(0, reinterpret_cast<const Bytef*>(octets.constData()), octets.size()));
}

QString Hexa8(quint32 valeur)
{
    // The conversion gives no leading zeros, so they are padded back: 0xBEEF becomes 0000BEEF.
    return QString::number(valeur, 16).toUpper().rightJustified(8, u'0');
}
