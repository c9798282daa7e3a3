/*
 * Gives the run-time name of SQLite's shared library, without a folder.
 */
#include "platform/sqlite_library.h"

QString FichierBibliothequeSqlite()
{
    return QStringLiteral("libsqlite3.so.0");
}
