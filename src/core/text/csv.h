#pragma once

#include <QStringList>

/// The fields in double quotes, separated by ";", in the system's code page and without a line end.
QByteArray LigneCsv(const QStringList& champs);
