/*
 * Runs PHP's built-in server over a folder inside the private one and turns its side effects into
 * files that a test can read. Mail goes through a small shell script that appends to one file, and
 * errors go to another; Courriers and Avertissements read them back. Scripts reach the site either
 * adapted from the program's resources or written as given.
 */
#include "support/servers/php.h"

#include "core/error.h"
#include "core/network/web_script.h"
#include "support/support.h"

using namespace Qt::StringLiterals;

TServeurPhp::TServeurPhp(const QStringList& reglages)
{
    QDir().mkpath(Fichier({}));
    // Ends each mail with a NUL byte, which keeps mails apart in the one file. It finds that file
    // beside itself through $0, and needs no execute permission because sendmail_path starts it
    // with sh.
    Deposer(Prive("sendmail"), "{ cat; printf '\\0'; } >> \"$(dirname \"$0\")/mail\"\n");

    QStringList arguments{"-S", Hote(), "-t", Fichier({})};
    const QStringList communs{"error_reporting=-1",
                              "display_errors=0",
                              "log_errors=1",
                              "opcache.enable=0",
                              "date.timezone=UTC",
                              "error_log=" + Prive("errors"),
                              "session.save_path=" + Prive({}),
                              "sendmail_path=sh " + Prive("sendmail")};
    for (const QString& reglage : communs + reglages)
        arguments << "-d" << reglage;
    Lancer(u"php"_s, arguments);
}

QString TServeurPhp::Url(const QString& nom) const
{
    return "http://" + Hote() + '/' + nom;
}

QString TServeurPhp::Fichier(const QString& nom) const
{
    return Prive("site/" + nom);
}

QString TServeurPhp::Installer(const QString& nom, const QString& cle,
                               const QList<std::pair<QByteArray, QByteArray>>& remplacements) const
{
    // ContenuDe gives an empty array for a resource it cannot open, so empty means no such script.
    const QByteArray ressource = ContenuDe(":/scripts/" + nom);
    if (ressource.isEmpty()) throw EErreur("No script " + nom);
    QByteArray script = PreparerScriptWeb(QString::fromUtf8(ressource), cle).toUtf8();
    for (const auto& [avant, apres] : remplacements) {
        // Without this check, an edit whose text has left the script would silently change
        // nothing.
        if (!script.contains(avant)) throw EErreur(nom + " does not hold " + QString::fromUtf8(avant));
        script.replace(avant, apres);
    }
    return Publier(nom, script);
}

QString TServeurPhp::Publier(const QString& nom, const QByteArray& contenu) const
{
    Deposer(Fichier(nom), contenu);
    return Url(nom);
}

QList<QByteArray> TServeurPhp::Courriers() const
{
    QList<QByteArray> courriers = ContenuDe(Prive("mail")).split('\0');
    // Each mail ends with a NUL, so the split leaves one empty part at the end: two mails give
    // three parts, and no mail gives one.
    courriers.removeLast();
    return courriers;
}

QString TServeurPhp::Avertissements() const
{
    return QString::fromUtf8(ContenuDe(Prive("errors")));
}
