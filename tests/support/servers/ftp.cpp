/*
 * Writes a vsftpd configuration for the chosen kind of TLS, then starts the server on it. The
 * folder, password list and certificate are made before the launch, because the configuration
 * refers to them.
 */
#include "support/servers/ftp.h"

#include "support/servers/tls.h"
#include "support/support.h"

using namespace Qt::StringLiterals;

TServeurVsftpd::TServeurVsftpd(Tls tls, const QStringList& reglages) : m_tls(tls)
{
    QDir().mkpath(Fichier({}));
    // With secure_email_list_enable, an anonymous login must give a password from this file, so a
    // wrong one is refused without any system account.
    Deposer(Prive("passwords"), Passe.toUtf8() + '\n');

    QStringList lignes =
        u"listen=YES listen_address=127.0.0.1 run_as_launching_user=YES seccomp_sandbox=NO "
        "isolate=NO isolate_network=NO anonymous_enable=YES secure_email_list_enable=YES "
        "write_enable=YES anon_upload_enable=YES anon_other_write_enable=YES "
        "anon_world_readable_only=NO delay_failed_login=0 xferlog_enable=YES log_ftp_protocol=YES"_s.split(u' ');
    lignes << u"listen_port=%1"_s.arg(Port()) << "anon_root=" + Fichier({})
           << "email_password_file=" + Prive("passwords") << "vsftpd_log_file=" + Prive("log");
    if (tls != Tls::Aucun) {
        CreerCertificat(Certificat());
        // TLS is forced for both logins and data. Session reuse is not required, so a client may
        // open its data connection with a fresh TLS session.
        lignes << "ssl_enable=YES"
               << "allow_anon_ssl=YES"
               << "force_anon_logins_ssl=YES"
               << "force_anon_data_ssl=YES"
               << "require_ssl_reuse=NO"
               << "rsa_cert_file=" + Certificat();
    }
    if (tls == Tls::Implicite) lignes << "implicit_ssl=YES";
    // The caller's lines come last, so that they can replace a setting given above.
    Deposer(Prive("vsftpd.conf"), (lignes + reglages).join(u'\n').toUtf8() + '\n');
    Lancer(u"vsftpd"_s, {Prive("vsftpd.conf")});
}

QString TServeurVsftpd::Url(const QString& nom) const
{
    const char* schema = m_tls == Tls::Aucun ? "ftp://" : m_tls == Tls::Explicite ? "ftps://" : "sftp://";
    return schema + Hote() + Fichier(nom);
}

QString TServeurVsftpd::Dialogue() const
{
    return QString::fromUtf8(ContenuDe(Prive("log")));
}
