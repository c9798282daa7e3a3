/*
 * Gives the native path of the sqlite3.dll beside the running executable.
 */
#include "platform/sqlite_library.h"

#include <QCoreApplication>
#include <QDir>

QString FichierBibliothequeSqlite()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/sqlite3.dll"));
}
