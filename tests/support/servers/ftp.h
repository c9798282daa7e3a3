#pragma once

#include "support/servers/server.h"

/// A real vsftpd. It runs unprivileged and so without chroot: a file's remote path is its path on disk.
class TServeurVsftpd : public TServeurPrive
{
public:
    enum class Tls { Aucun, Explicite, Implicite };

    static inline const QString Login = QStringLiteral("ftp");
    static inline const QString Passe = QStringLiteral("ftp-secret");

    /// With TLS, it refuses clear logins and data. `reglages` are further lines of vsftpd.conf.
    explicit TServeurVsftpd(Tls tls = Tls::Aucun, const QStringList& reglages = {});

    /// A path in the server's private folder, which an empty name gives.
    QString Fichier(const QString& nom) const { return Prive("files/" + nom); }
    /// Its address, with the suite's scheme for this kind of TLS.
    QString Url(const QString& nom) const;
    QString Certificat() const { return Prive("certificate.pem"); }
    /// The commands received and the replies sent so far.
    QString Dialogue() const;

private:
    Tls m_tls;
};
