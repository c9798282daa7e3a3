/*
 * Steers one curl session along a chain of redirects, one hop per call. The constructor sets the
 * login and aims at the first address; after an exchange, Suivre asks the session for a redirect
 * and aims again through Viser, which also checks the scheme. The first address stays in
 * m_origine, and MemeHote compares the current one with it to decide whether the login may still
 * go out.
 */
#include "core/network/http_route.h"

#include "core/language/texts.h"
#include "core/text/url.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

/// Escapes the blanks, controls and accents after the host. QUrl would also rewrite the escapes already there.
QByteArray EncoderAdresse(const QString& url)
{
    static const QRegularExpression jusquAuChemin(u"^[^/]*//[^/?#]*"_s);
    const QString hote = jusquAuChemin.match(url).captured();
    // Encoding turns "%" into "%25" and the replacement turns it back, so "/a b%20c" leaves as
    // "/a%20b%20c".
    return hote.toUtf8() + url.mid(hote.size()).toUtf8().toPercentEncoding("!#$&'()*+,/:;=?@[]").replace("%25", "%");
}

int PortDe(const QUrl& url)
{
    return url.port(url.scheme() == "https"_L1 ? 443 : 80);
}

} // namespace

TRouteHttp::TRouteHttp(TSessionCurl& session, const QString& url, const QString& login, const QString& passe,
                       int redirectionsMax)
    : m_session(session), m_redirectionsRestantes(redirectionsMax)
{
    m_session.Regler(CURLOPT_PROTOCOLS_STR, "http,https");
    m_session.Regler(CURLOPT_COOKIEFILE, "");
    if (!login.isEmpty()) {
        m_session.Regler(CURLOPT_USERNAME, login);
        m_session.Regler(CURLOPT_PASSWORD, passe);
    }
    Viser(EncoderAdresse(AvecLoginEchappe(url.trimmed())));
    m_origine = m_courante;
}

void TRouteHttp::Viser(const QByteArray& adresse)
{
    m_courante = QUrl(QString::fromUtf8(adresse));
    if (m_courante.scheme() != "http"_L1 && m_courante.scheme() != "https"_L1)
        throw TSessionCurl::Erreur(CURLE_UNSUPPORTED_PROTOCOL);
    m_session.Regler(CURLOPT_URL, adresse);
}

bool TRouteHttp::Suivre()
{
    const QByteArray suivante = m_session.Redirection();
    // Both refusals come before Viser, so the session and m_courante stay as they were.
    if (suivante.isEmpty() || m_redirectionsRestantes <= 0) return false;
    --m_redirectionsRestantes;
    Viser(suivante);
    if (!MemeHote()) {
        m_session.Regler(CURLOPT_USERNAME, nullptr);
        m_session.Regler(CURLOPT_PASSWORD, nullptr);
    }
    return true;
}

bool TRouteHttp::MemeHote() const
{
    if (!m_courante.isValid() || m_courante.host() != m_origine.host()) return false;
    // With the same scheme the ports must agree. Otherwise only the step from http to https
    // passes, whatever the ports.
    if (m_courante.scheme() == m_origine.scheme()) return PortDe(m_courante) == PortDe(m_origine);
    return m_courante.scheme() == "https"_L1;
}

EReseau ErreurDeStatut(int statut, const QByteArray& corps)
{
    const QString code = u"HTTP %1"_s.arg(statut);
    std::optional<Msg> raison;
    if (statut == 404 || statut == 410) raison = Msg::RaisonFichierIntrouvable;
    if (statut == 401) raison = Msg::RaisonLoginRefuse;
    return {CauseReseau::Statut, raison ? u"%1 (%2)"_s.arg(Texte(*raison), code) : code, statut, corps};
}
