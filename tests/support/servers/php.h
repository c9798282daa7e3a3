#pragma once

#include "support/servers/server.h"

/// PHP's own web server, over an empty site. Its PHP keeps UTC, as a host far from the station may.
class TServeurPhp : public TServeurPrive
{
public:
    /// `reglages` are "name=value" lines of php.ini.
    explicit TServeurPhp(const QStringList& reglages = {});

    QString Url(const QString& nom) const;
    /// Where a file of the site lies on disk.
    QString Fichier(const QString& nom) const;

    /// Installs ":/scripts/<nom>" for the key `cle`, with the edits that its user would make, and returns its address.
    QString Installer(const QString& nom, const QString& cle,
                      const QList<std::pair<QByteArray, QByteArray>>& remplacements = {}) const;
    /// Writes a file of the site and returns its address.
    QString Publier(const QString& nom, const QByteArray& contenu) const;

    /// Each mail that the scripts sent, headers included.
    QList<QByteArray> Courriers() const;
    /// Every notice, warning and error so far; empty when the scripts ran clean.
    QString Avertissements() const;
};
