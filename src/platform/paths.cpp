/*
 * Cleans both paths before comparing, so a//b/ and a/c/../b both match a/b.
 */
#include "platform/paths.h"

#include <QDir>

bool MemeChemin(const QString& a, const QString& b)
{
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), CasseChemins()) == 0;
}
