#pragma once

#include <QByteArray>
#include <QString>

/// "ANSI" is the system's legacy code page. A character that it cannot hold becomes "?".
QByteArray VersAnsi(const QString& texte);
QString DepuisAnsi(QByteArrayView octets);

/// Strict: an overlong, truncated or surrogate sequence fails.
bool EstUtf8(QByteArrayView octets);

/// Text of unknown encoding: UTF-8 or UTF-16LE, with or without a byte-order mark, else ANSI.
QString DecoderOctets(QByteArrayView octets);

/// UTF-16LE behind its byte-order mark.
QByteArray VersUtf16(QStringView texte);
