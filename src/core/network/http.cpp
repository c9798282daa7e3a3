#include "core/network/http.h"

#include "core/network/http_route.h"
#include "core/text/encoding.h"
#include "core/text/url.h"

#include <QNetworkProxyFactory>

using namespace Qt::StringLiterals;

namespace {

using TMime = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

constexpr int VoirAilleurs = 303;

/// A line of 64 kbit/s.
constexpr qint64 OctetsParSecondeLents = 8192;

TMime Joindre(TSessionCurl& session, const TFormulaire& formulaire)
{
    TMime mime(curl_mime_init(session.Poignee()), curl_mime_free);
    for (const TFormulaire::TPartie& partie : formulaire.Parties()) {
        curl_mimepart* element = curl_mime_addpart(mime.get());
        if (curl_mime_data(element, partie.Contenu.constData(), partie.Contenu.size()) != CURLE_OK)
            throw std::bad_alloc();
        curl_mime_name(element, qUtf8Printable(partie.Nom));
        curl_mime_type(element, qUtf8Printable(partie.Type));
        curl_mime_encoder(element, partie.NomFichier.isEmpty() ? "8bit" : "binary");
        if (!partie.NomFichier.isEmpty()) curl_mime_filename(element, qUtf8Printable(partie.NomFichier));
    }
    session.Regler(CURLOPT_MIMEPOST, mime.get());
    // Many small servers never answer "Expect: 100-continue".
    session.ReglerListe(CURLOPT_HTTPHEADER, {"Expect:"});
    return mime;
}

void PasserParLeProxySysteme(TSessionCurl& session, const QString& url)
{
    const QNetworkProxy proxy =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(QUrl(AvecLoginEchappe(url)))).value(0);
    if (proxy.hostName().isEmpty()) return;
    session.Regler(CURLOPT_PROXY, proxy.hostName());
    session.Regler(CURLOPT_PROXYPORT, long{proxy.port()});
    if (proxy.type() == QNetworkProxy::Socks5Proxy) session.Regler(CURLOPT_PROXYTYPE, long{CURLPROXY_SOCKS5_HOSTNAME});
    if (proxy.user().isEmpty()) return;
    session.Regler(CURLOPT_PROXYUSERNAME, proxy.user());
    session.Regler(CURLOPT_PROXYPASSWORD, proxy.password());
}

/// libcurl hands over whole a reply that does not begin with "HTTP/".
TReponseHttp ReponseHorsHttp(const QByteArray& octets)
{
    if (!octets.startsWith("ICY ")) return {200, octets};
    const qsizetype finEntetes = octets.indexOf("\r\n\r\n");
    return {octets.mid(4, 3).toInt(), finEntetes < 0 ? QByteArray() : octets.mid(finEntetes + 4)};
}

TReponseHttp Recevoir(TSessionCurl& session, const TOptionsHttp& options)
{
    QByteArray corps;
    session.SurDonnees = [&](QByteArrayView octets) {
        corps.append(octets);
        if (corps.size() > options.TailleMax) throw TSessionCurl::Erreur(CURLE_FILESIZE_EXCEEDED);
    };
    try {
        session.Executer();
    } catch (const EReseau& erreur) {
        if (erreur.Cause() != CauseReseau::TropGros || !options.Tronquer) throw;
        corps.truncate(options.TailleMax);
    }
    return session.Statut() == 0 ? ReponseHorsHttp(corps) : TReponseHttp{session.Statut(), corps};
}

QByteArray CorpsDe(const TReponseHttp& reponse)
{
    if (!StatutReussi(reponse.Statut)) throw ErreurDeStatut(reponse.Statut, reponse.Corps);
    return reponse.Corps;
}

} // namespace

void TFormulaire::AjouterChamp(const QString& nom, const QString& valeur)
{
    m_parties.append({nom, valeur.toUtf8(), u"text/plain; charset=utf-8"_s, {}});
}

void TFormulaire::AjouterFichier(const QString& nom, const QString& nomFichier, const QByteArray& contenu,
                                 const QString& type)
{
    m_parties.append({nom, contenu, type, nomFichier});
}

TIDHttp::TIDHttp(TOptionsHttp options, std::stop_token arret) : m_options(std::move(options)), m_arret(std::move(arret))
{
}

TReponseHttp TIDHttp::Lire(const QString& url) const
{
    return Echanger(url, nullptr);
}

QString TIDHttp::LireTexte(const QString& url) const
{
    return DecoderOctets(CorpsDe(Lire(url)));
}

QString TIDHttp::PosterTexte(const QString& url, const TFormulaire& formulaire) const
{
    return DecoderOctets(PosterOctets(url, formulaire));
}

QByteArray TIDHttp::PosterOctets(const QString& url, const TFormulaire& formulaire) const
{
    return CorpsDe(Echanger(url, &formulaire));
}

TReponseHttp TIDHttp::Echanger(const QString& url, const TFormulaire* formulaire) const
{
    TSessionCurl session(m_arret, m_options.DelaiConnexion, m_options.DelaiLecture, m_options.Autorites);
    if (m_options.DureeMax.count() > 0) {
        qint64 envoi = 0;
        for (const TFormulaire::TPartie& partie : formulaire ? formulaire->Parties() : QList<TFormulaire::TPartie>())
            envoi += partie.Contenu.size();
        session.LimiterDuree(m_options.DureeMax + std::chrono::seconds(envoi / OctetsParSecondeLents));
    }
    TRouteHttp route(session, url, m_options.Login, m_options.Passe, m_options.RedirectionsMax);
    session.Regler(CURLOPT_USERAGENT, m_options.Agent);
    // Only a real HTTP reply proves that a form was taken.
    session.Regler(CURLOPT_HTTP09_ALLOWED, formulaire ? 0L : 1L);
    if (const auto& plage = m_options.Plage)
        session.Regler(CURLOPT_RANGE, u"%1-%2"_s.arg(plage->Premier).arg(plage->Dernier));
    if (m_options.ProxySysteme) PasserParLeProxySysteme(session, url.trimmed());
    const TMime mime = formulaire ? Joindre(session, *formulaire) : TMime(nullptr, curl_mime_free);

    bool envoi = formulaire != nullptr;
    while (true) {
        TReponseHttp reponse = Recevoir(session, m_options);
        if (!route.Suivre()) return reponse;
        if (reponse.Statut == VoirAilleurs) {
            session.Regler(CURLOPT_HTTPGET, 1L);
            envoi = false;
        }
        if (envoi && !route.MemeHote()) return reponse;
    }
}
