#pragma once

#include "core/network/network_error.h"

#include <chrono>
#include <functional>
#include <stop_token>

class TContexteFil;

// File transfers for workers. They block, and throw EReseau, or EFichier for the local file.

/// A file on a server, and how to reach it.
struct TFichierDistant
{
    /// http, https, ftp, "ftps" (FTP with explicit TLS) or "sftp" (FTP with implicit TLS, not SSH).
    QString URL;
    QString UserName;
    QString Password;
    int Vitesse = 0; ///< KiB/s, 0 for no limit.
    bool ModePassif = false;
    int RedirectMaximum = 2;
    /// The longest silence of an HTTP server, 0 for no limit. An FTP server has 30 s.
    std::chrono::milliseconds ReadTimeOut{5000};
    /// A PEM file of further certificate authorities to trust.
    QString Autorites;
};

/// Whether the scheme is one of the three of FTP.
bool EstAdresseFtp(const QString& url);

struct TAvancement
{
    qint64 Octets = 0; ///< Those of earlier attempts included.
    qint64 Total = 0;  ///< 0 when unknown.
};

/// Called as each attempt's data begins and ends, and at most ten times a second in between.
using TSuiviTransfert = std::function<void(TAvancement)>;

/// Turns the worker's reports into calls of `suivi` on the interface thread.
TSuiviTransfert RelayerSuivi(const TContexteFil& fil, TSuiviTransfert suivi);

/// Called with the source that a followed redirect leads to, from which further attempts start: its
/// `RedirectMaximum` is the number of redirects still allowed.
using TSuiviRedirection = std::function<void(const TFichierDistant&)>;

/// Completes the local file, continuing what it holds where the server allows. Throws after the last attempt.
/// `avantTentative` runs before each attempt.
void RecevoirFichier(TFichierDistant source, const QString& local, int tentatives, const TSuiviTransfert& suivi,
                     const std::stop_token& arret, const std::function<void()>& avantTentative = {},
                     const TSuiviRedirection& redirigee = {});

/// One file on its way to an FTP server.
class TEnvoiFtp
{
public:
    TEnvoiFtp(QString local, TFichierDistant cible);

    /// A later attempt continues only what this object began, never an older file of that name.
    void Envoyer(int tentatives, const TSuiviTransfert& suivi, const std::stop_token& arret);
    /// Removes from the server what was begun, if anything.
    void Retirer() const;

private:
    qint64 PointDeReprise(const std::stop_token& arret) const;
    void EnvoyerDepuis(qint64 position, const TSuiviTransfert& suivi, const std::stop_token& arret);

    QString m_local;
    TFichierDistant m_cible;
    qint64 m_envoyes = 0;
};
