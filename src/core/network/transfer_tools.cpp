/*
 * Gives transfers their retries, their pacing and their FTP sessions. Insister repeats a failed
 * attempt, and ReprendreOuRecommencer falls back to offset 0 when a restart is refused. TCadence
 * is told of the bytes as they move, passes the totals on and sleeps to hold the speed limit.
 * TSessionFtp settles the address, login, TLS and data connection in its constructor, before
 * anything is executed.
 */
#include "core/network/transfer_tools.h"

#include "core/text/url.h"
#include "core/threads/worker.h"

#include <QUrl>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto PasCadence = 100ms;
constexpr auto DelaiFtp = 30s;

/// Before version 8, libcurl never starts TLS on a data connection that the server opened.
bool ModeActifPossible(bool tls)
{
    return !tls || curl_version_info(CURLVERSION_NOW)->version_num >= CURL_VERSION_BITS(8, 0, 0);
}

} // namespace

bool EstAdresseFtp(const QString& url)
{
    return QStringList{u"ftp"_s, u"ftps"_s, u"sftp"_s}.contains(url.trimmed().section("://"_L1, 0, 0),
                                                                Qt::CaseInsensitive);
}

TSuiviTransfert RelayerSuivi(const TContexteFil& fil, TSuiviTransfert suivi)
{
    return [fil, suivi = std::move(suivi)](TAvancement avancement) {
        // The callback and the figures are bound by copy, so the call handed over refers to
        // nothing in this lambda.
        fil.Synchroniser(std::bind_front(suivi, avancement));
    };
}

void Insister(int tentatives, const std::function<void()>& tentative)
{
    while (true) {
        try {
            return tentative();
        } catch (const EReseau& erreur) {
            // The count drops after a failure, so 3 allows three runs, and 0 or less still allows
            // one.
            if (--tentatives <= 0 || erreur.Cause() == CauseReseau::Interrompu) throw;
        }
    }
}

void ReprendreOuRecommencer(qint64 position, const std::function<void(qint64)>& transfert)
{
    try {
        transfert(position);
    } catch (const EReseau& erreur) {
        if (erreur.Cause() != CauseReseau::Reprise) throw;
        // A failure of this second run leaves the function, even if its cause is Reprise again.
        transfert(0);
    }
}

TCadence::TCadence(TAvancement depart, int vitesse, TSuiviTransfert suivi, std::stop_token arret)
    : m_avancement(depart), m_octetsParSeconde(qint64{vitesse} * 1024), m_suivi(std::move(suivi)),
      m_arret(std::move(arret))
{
    if (m_suivi) m_suivi(m_avancement);
}

void TCadence::Compter(qint64 octets)
{
    m_avancement.Octets += octets;
    const auto maintenant = THorloge::now();
    // Reaching the total is reported even within the 100 ms, or the last figure could be lost.
    if (m_suivi && (maintenant - m_dernierSuivi >= PasCadence || m_avancement.Octets == m_avancement.Total)) {
        m_dernierSuivi = maintenant;
        m_suivi(m_avancement);
    }
    if (m_octetsParSeconde <= 0) return;
    // A stall earns no burst afterwards.
    m_echeance =
        std::max(m_echeance, maintenant - PasCadence) + octets * std::chrono::nanoseconds{1s} / m_octetsParSeconde;
    // At 100 KiB/s, 10,240 bytes move the deadline on by 100 ms. Rounding up keeps a fraction of a
    // millisecond from being dropped at each call.
    TContexteFil(m_arret).Patienter(std::chrono::ceil<std::chrono::milliseconds>(m_echeance - maintenant));
}

qint64 TCadence::Tranche(qint64 taille) const
{
    // A tenth of a second's worth: 10,240 bytes at 100 KiB/s.
    return m_octetsParSeconde > 0 ? std::min(taille, m_octetsParSeconde / (1s / PasCadence)) : taille;
}

TSessionFtp::TSessionFtp(const TFichierDistant& fichier, std::stop_token arret)
    : TSessionCurl(std::move(arret), DelaiConnexionTransfert, DelaiFtp, fichier.Autorites)
{
    const QUrl url(AvecLoginEchappe(fichier.URL));
    // Name and password come from the same place: a given UserName also sets aside the password in
    // the address.
    const bool loginDonne = !fichier.UserName.isEmpty();
    const QString login = loginDonne ? fichier.UserName : url.userName();
    const QString passe = loginDonne ? fichier.Password : url.password();
    m_chemin = url.path().toUtf8();

    // A line break would start another FTP command, and a folder would be answered by its listing.
    const bool controles = std::ranges::any_of(url.path() + login + passe, [](QChar c) { return c < u' '; });
    if (controles || url.fileName().isEmpty()) throw Erreur(CURLE_URL_MALFORMAT);

    m_racine = (url.scheme() == "sftp"_L1 ? "ftps://" : "ftp://") +
               url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toUtf8() + '/';
    Regler(CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    // The doubled slash makes the path absolute.
    Regler(CURLOPT_URL, m_racine + m_chemin.toPercentEncoding("/"));
    Regler(CURLOPT_FTP_FILEMETHOD, long{CURLFTPMETHOD_NOCWD});
    Regler(CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(DelaiFtp.count()));
    const bool tls = url.scheme() != "ftp"_L1;
    if (tls) Regler(CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    // The "-" asks for active mode from the machine's default address; without this option libcurl
    // uses passive mode.
    if (!fichier.ModePassif && ModeActifPossible(tls)) Regler(CURLOPT_FTPPORT, "-");
    if (!login.isEmpty()) {
        Regler(CURLOPT_USERNAME, login);
        Regler(CURLOPT_PASSWORD, passe);
    }
    SurEntete = [this](QByteArrayView ligne) {
        // The reply "213 1048576" gives a size of 1048576.
        if (ligne.startsWith("213 ")) m_taille = ligne.sliced(4).trimmed().toLongLong();
    };
}

void TSessionFtp::Supprimer()
{
    // Aimed at the root and without a body, the session transfers nothing; the DELE goes out as a
    // quoted command. The session no longer points at its file afterwards.
    Regler(CURLOPT_URL, m_racine);
    Regler(CURLOPT_NOBODY, 1L);
    ReglerListe(CURLOPT_QUOTE, {"DELE " + m_chemin});
    Executer();
}
