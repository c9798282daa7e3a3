#pragma once

#include <QByteArray>
#include <QString>

// The system's legacy code page for text files; Windows-1252 where the system has none.

/// A character that the code page cannot hold becomes "?".
QByteArray EncoderPageDeCode(QStringView texte);
QString DecoderPageDeCode(QByteArrayView octets);
