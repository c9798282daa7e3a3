#pragma once

#include <QByteArray>
#include <QString>

// For formats that prescribe this code page, whatever the system's own is.

/// A character that the code page cannot hold becomes "?".
QByteArray VersWindows1252(QStringView texte);
QString DepuisWindows1252(QByteArrayView octets);
