#pragma once

#include "support/servers/server.h"

/// A real MariaDB with one empty database. It takes a few seconds to start.
class TServeurMariaDb : public TServeurPrive
{
public:
    static inline const QString Login = QStringLiteral("radio");
    static inline const QString Passe = QStringLiteral("sql-secret");
    static inline const QString Base = QStringLiteral("station");

    TServeurMariaDb();

    /// Runs SQL in that database: one line per row, with tabs between the columns. Throws on an error.
    QStringList Executer(const QString& sql) const;
    /// The edits that point a web script at that database, for TServeurPhp::Installer.
    QList<std::pair<QByteArray, QByteArray>> ReglagesScript() const;
};
