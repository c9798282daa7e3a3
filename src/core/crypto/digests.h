#pragma once

#include <QByteArray>
#include <QString>

/// 32 upper-case digits.
QString HashMD5Hex(QByteArrayView octets);

/// Of the trimmed text in UTF-8, as the web scripts compute it: 64 lower-case digits.
QString HashSHA256Hex(QStringView texte);

/// The CRC-32 of ZIP, over the text's ANSI bytes.
quint32 Crc32Texte(const QString& texte);

/// 8 upper-case digits.
QString Hexa8(quint32 valeur);
