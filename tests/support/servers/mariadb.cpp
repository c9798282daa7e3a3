/*
 * Builds a private MariaDB: it fills a data folder, writes a start-up script, launches the daemon
 * on the reserved port and then logs in once through the command-line client. SQL takes that same
 * client path, one process per call, so a test needs no database driver. The account and database
 * named in the start-up script are the ones the client and the web scripts use.
 */
#include "support/servers/mariadb.h"

#include "support/support.h"

using namespace Qt::StringLiterals;

TServeurMariaDb::TServeurMariaDb()
{
    QStringList communs{"--no-defaults",
                        "--datadir=" + Prive("data"),
                        "--tmpdir=" + Prive({}),
                        "--innodb-log-file-size=4M",
                        "--innodb-flush-log-at-trx-commit=0",
                        "--innodb-use-native-aio=0"};
    // The daemon refuses to run as root unless told so explicitly. The temporary folder belongs to
    // whoever runs the test, so its owner id gives the answer.
    if (QFileInfo(Prive({})).ownerId() == 0) communs << "--user=root";
    SortieDe(u"mariadb-install-db"_s, communs + QStringList{"--skip-test-db", "--skip-name-resolve"});

    // The daemon runs this file at each start, Relancer included, hence IF NOT EXISTS.
    Deposer(Prive("init.sql"), u"CREATE DATABASE IF NOT EXISTS %1;\n"
                               "GRANT ALL ON %1.* TO '%2'@'127.0.0.1' IDENTIFIED BY '%3';\n"_s.arg(Base, Login, Passe)
                                   .toUtf8());
    Lancer(u"mariadbd"_s,
           communs + QStringList{"--bind-address=127.0.0.1", u"--port=%1"_s.arg(Port()), "--skip-name-resolve",
                                 "--socket=" + Prive("socket"), "--init-file=" + Prive("init.sql")});
    // Throws here, not in the test's first query, if the account or database did not come up.
    Executer(u"SELECT 1"_s);
}

QStringList TServeurMariaDb::Executer(const QString& sql) const
{
    const QByteArray lignes =
        SortieDe(u"mariadb"_s, {"--no-defaults", "--host=127.0.0.1", u"--port=%1"_s.arg(Port()), "--user=" + Login,
                                "--password=" + Passe, "--batch", "--skip-column-names",
                                "--default-character-set=utf8mb4", "--execute=" + sql, Base});
    // The client ends each row with a newline, so "1\n2\n" gives two entries and no empty third.
    return QString::fromUtf8(lignes).split(u'\n', Qt::SkipEmptyParts);
}

QList<std::pair<QByteArray, QByteArray>> TServeurMariaDb::ReglagesScript() const
{
    return {{"your_host", Hote().toUtf8()},
            {"your_user", Login.toUtf8()},
            {"your_password", Passe.toUtf8()},
            {"your_database", Base.toUtf8()}};
}
