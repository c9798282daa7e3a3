#pragma once

#include <QString>

/// The SQLite library to load: a full path when it ships beside the program, a bare name when it is the system's.
QString FichierBibliothequeSqlite();
