#pragma once

// Private to this folder: what downloads and uploads share.

#include "core/network/curl_session.h"
#include "core/network/transfer.h"

constexpr std::chrono::seconds DelaiConnexionTransfert{10};

/// The tail of a cut transfer may be damaged, so a resumed one sends it again.
constexpr qint64 AvantRecouvrement(qint64 taille)
{
    return std::max<qint64>(taille - 4096, 0);
}

/// Runs `tentative` until it succeeds; the last failure, a stop and a local error come through.
void Insister(int tentatives, const std::function<void()>& tentative);

/// Runs `transfert` from `position`, or from the start when the FTP server will not restart there.
void ReprendreOuRecommencer(qint64 position, const std::function<void(qint64)>& transfert);

/// Counts a transfer's bytes, reports them and holds the transfer to its speed limit.
class TCadence
{
public:
    TCadence(TAvancement depart, int vitesse, TSuiviTransfert suivi, std::stop_token arret);

    /// Sleeps as long as the limit asks.
    void Compter(qint64 octets);
    /// As much of `taille` as may go out at once without making the limit bursty.
    qint64 Tranche(qint64 taille) const;
    const TAvancement& Avancement() const { return m_avancement; }

private:
    using THorloge = std::chrono::steady_clock;

    TAvancement m_avancement;
    qint64 m_octetsParSeconde;
    TSuiviTransfert m_suivi;
    std::stop_token m_arret;
    THorloge::time_point m_echeance = THorloge::now();
    THorloge::time_point m_dernierSuivi = m_echeance;
};

/// A session aimed at one file of an FTP server.
class TSessionFtp : public TSessionCurl
{
public:
    TSessionFtp(const TFichierDistant& fichier, std::stop_token arret);

    /// The server's answer to SIZE, -1 before or without one.
    qint64 Taille() const { return m_taille; }
    void Supprimer();

private:
    QByteArray m_racine;
    QByteArray m_chemin;
    qint64 m_taille = -1;
};
