#pragma once

#include "core/network/curl_session.h"

#include <QUrl>

/// Takes a session from an HTTP address through its redirects, and keeps the login for the first host.
class TRouteHttp
{
public:
    TRouteHttp(TSessionCurl& session, const QString& url, const QString& login, const QString& passe,
               int redirectionsMax);

    /// Aims the session at the redirect of its last reply; false, and still at the same address, when there is none
    /// or one too many.
    bool Suivre();
    QString Adresse() const { return m_courante.toString(QUrl::FullyEncoded); }
    /// Whether the current address may receive the secrets meant for the first.
    bool MemeHote() const;

private:
    void Viser(const QByteArray& adresse);

    TSessionCurl& m_session;
    int m_redirectionsRestantes;
    QUrl m_origine;
    QUrl m_courante;
};

constexpr bool StatutReussi(int statut)
{
    return statut >= 200 && statut < 300;
}

EReseau ErreurDeStatut(int statut, const QByteArray& corps = {});
