#include "core/files/files.h"
#include "core/network/http_route.h"
#include "core/network/transfer_tools.h"

#include <QFile>

namespace {

constexpr int ContenuPartiel = 206;
constexpr int PlageRefusee = 416;
constexpr long TailleTampon = 256 << 10;

/// Writes one reply into the local file, which stays untouched until the server has begun to send.
class TReception
{
public:
    TReception(const QString& local, int vitesse, const TSuiviTransfert& suivi, const std::stop_token& arret)
        : m_fichier(local), m_vitesse(vitesse), m_suivi(suivi), m_arret(arret)
    {
    }

    /// `situer` tells where the reply's first byte goes, or nothing for a reply that is not the file.
    void Recevoir(TSessionCurl& session, const std::function<std::optional<TAvancement>()>& situer)
    {
        session.Regler(CURLOPT_BUFFERSIZE, TailleTampon);
        session.SurDonnees = [&](QByteArrayView octets) {
            if (!m_cadence) Ouvrir(situer());
            if (m_cadence) Ecrire(octets);
        };
        try {
            session.Executer();
        } catch (const EReseau&) {
            Vider();
            if (!Complete()) throw;
        }
        Vider();
        if (!m_cadence) Ouvrir(situer());
        if (m_cadence && m_cadence->Avancement().Total > 0 && !Complete())
            throw TSessionCurl::Erreur(CURLE_PARTIAL_FILE);
    }

private:
    void Ouvrir(std::optional<TAvancement> depart)
    {
        if (!depart) return;
        if (!m_fichier.open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !m_fichier.resize(depart->Octets) ||
            !m_fichier.seek(depart->Octets))
            throw EFichier(m_fichier);
        m_cadence.emplace(*depart, m_vitesse, m_suivi, m_arret);
    }

    void Ecrire(QByteArrayView octets)
    {
        // libcurl hands over a large read in small slices; a short one is the last for now.
        m_tampon.append(octets);
        if (octets.size() < CURL_MAX_WRITE_SIZE || m_tampon.size() >= TailleTampon) Vider();
        m_cadence->Compter(octets.size());
    }

    void Vider()
    {
        if (m_tampon.isEmpty()) return;
        if (m_fichier.write(m_tampon) != m_tampon.size()) throw EFichier(m_fichier);
        m_tampon.resize(0);
    }

    bool Complete() const { return m_cadence && m_cadence->Avancement().Octets == m_cadence->Avancement().Total; }

    QFile m_fichier;
    QByteArray m_tampon;
    int m_vitesse;
    const TSuiviTransfert& m_suivi;
    const std::stop_token& m_arret;
    std::optional<TCadence> m_cadence;
};

/// One attempt over HTTP. It moves `source` along the redirects that it follows, with the redirects left, so that the
/// next one starts from there and a run never goes past the limit.
class TTentativeHttp
{
public:
    TTentativeHttp(TFichierDistant& source, const TSuiviRedirection& redirigee, const std::stop_token& arret)
        : m_source(source), m_redirigee(redirigee),
          m_session(arret, DelaiConnexionTransfert, source.ReadTimeOut, source.Autorites),
          m_route(m_session, source.URL, source.UserName, source.Password, source.RedirectMaximum)
    {
        m_session.Regler(CURLOPT_USERAGENT, "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)");
        m_session.ReglerListe(CURLOPT_HTTPHEADER, {"Accept: text/html, */*"});
    }

    bool AccepteLesPlages()
    {
        try {
            m_session.Regler(CURLOPT_NOBODY, 1L);
            do
                m_session.Executer();
            while (Suivre());
            return m_session.Entete("Accept-Ranges").toLower() == "bytes";
        } catch (const EReseau&) {
            return false;
        }
    }

    void Recevoir(TReception& reception, qint64 position)
    {
        if (position > 0) m_session.Regler(CURLOPT_RANGE, QByteArray::number(position) + '-');
        do
            reception.Recevoir(m_session, [&] { return Situer(position); });
        while (Suivre());
        if (!StatutReussi(m_session.Statut())) throw ErreurDeStatut(m_session.Statut());
    }

private:
    bool Suivre()
    {
        if (!m_route.Suivre()) return false;
        m_source.URL = m_route.Adresse();
        --m_source.RedirectMaximum;
        if (!m_route.MemeHote()) m_source.UserName.clear();
        if (m_redirigee) m_redirigee(m_source);
        return true;
    }

    std::optional<TAvancement> Situer(qint64 position) const
    {
        const int statut = m_session.Statut();
        if (statut == PlageRefusee && position > 0) throw TSessionCurl::Erreur(CURLE_BAD_DOWNLOAD_RESUME);
        if (!StatutReussi(statut)) return std::nullopt;
        if (statut != ContenuPartiel) return TAvancement{0, std::max<qint64>(m_session.TailleAnnoncee(), 0)};

        const QByteArray plage = m_session.Entete("Content-Range");
        if (!plage.startsWith("bytes " + QByteArray::number(position) + '-'))
            throw TSessionCurl::Erreur(CURLE_BAD_DOWNLOAD_RESUME);
        return TAvancement{position, plage.mid(plage.indexOf('/') + 1).toLongLong()};
    }

    TFichierDistant& m_source;
    const TSuiviRedirection& m_redirigee;
    TSessionCurl m_session;
    TRouteHttp m_route;
};

void RecevoirParFtp(const TFichierDistant& source, TReception& reception, qint64 position, const std::stop_token& arret)
{
    TSessionFtp session(source, arret);
    session.Regler(CURLOPT_RESUME_FROM_LARGE, curl_off_t{position});
    reception.Recevoir(session, [&] {
        // Without the size, a cut transfer could not be told from a whole one.
        if (session.Taille() < 0) throw TSessionCurl::Erreur(CURLE_FTP_COULDNT_RETR_FILE);
        return TAvancement{position, session.Taille()};
    });
}

} // namespace

void RecevoirFichier(TFichierDistant source, const QString& local, int tentatives, const TSuiviTransfert& suivi,
                     const std::stop_token& arret, const std::function<void()>& avantTentative,
                     const TSuiviRedirection& redirigee)
{
    // Settled once: a redirect never changes the protocol family.
    const bool ftp = EstAdresseFtp(source.URL);
    Insister(tentatives, [&] {
        if (avantTentative) avantTentative();
        ReprendreOuRecommencer(AvantRecouvrement(TailleFichier(local)), [&](qint64 position) {
            TReception reception(local, source.Vitesse, suivi, arret);
            if (ftp) return RecevoirParFtp(source, reception, position, arret);
            if (position > 0 && !TTentativeHttp(source, redirigee, arret).AccepteLesPlages()) position = 0;
            TTentativeHttp(source, redirigee, arret).Recevoir(reception, position);
        });
    });
}
