#pragma once

// Private to this folder: nothing else sees libcurl.

#include "core/network/network_error.h"

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

/// One libcurl handle with an idle time-out, a stop that takes effect at once, and exceptions for errors.
class TSessionCurl
{
public:
    /// A read time-out of zero waits for ever.
    TSessionCurl(std::stop_token arret, std::chrono::milliseconds delaiConnexion,
                 std::chrono::milliseconds delaiLecture, const QString& autorites);
    Q_DISABLE_COPY_MOVE(TSessionCurl)

    /// What these throw ends the exchange and comes out of `Executer`.
    std::function<void(QByteArrayView)> SurEntete; ///< Each HTTP header or FTP reply line.
    std::function<void(QByteArrayView)> SurDonnees;
    std::function<qint64(char* tampon, qint64 taille)> SurLecture;

    template <typename T>
    void Regler(CURLoption option, T valeur)
    {
        Verifier(curl_easy_setopt(Poignee(), option, valeur));
    }
    void Regler(CURLoption option, const QByteArray& valeur) { Regler(option, valeur.constData()); }
    void Regler(CURLoption option, const QString& valeur) { Regler(option, valeur.toUtf8()); }
    void ReglerListe(CURLoption option, const QList<QByteArray>& lignes);

    /// From now on, every Executer fails with a time-out once that long has passed, however the peer keeps talking.
    void LimiterDuree(std::chrono::milliseconds duree) { m_echeance = THorloge::now() + duree; }

    void Executer();

    /// 0 until a status line has come.
    int Statut() const;
    /// -1 when the server announced none.
    qint64 TailleAnnoncee() const;
    /// A header of the last HTTP reply, empty when absent.
    QByteArray Entete(const char* nom) const;
    /// The absolute address to which the last reply redirects, empty when it does not.
    QByteArray Redirection() const;

    static EReseau Erreur(CURLcode code);
    CURL* Poignee() const { return m_poignee.get(); }

private:
    using THorloge = std::chrono::steady_clock;

    static void Verifier(CURLcode code);
    void BrancherRappels();
    size_t Servir(size_t echec, const std::function<size_t()>& rappel) noexcept;
    size_t Transmettre(const std::function<void(QByteArrayView)>& rappel, const char* octets, size_t taille);
    CURLcode Derouler(CURLM* multi);

    std::stop_token m_arret;
    std::chrono::milliseconds m_delaiLecture;
    std::optional<THorloge::time_point> m_derniereActivite; ///< Unset until connected.
    std::optional<THorloge::time_point> m_echeance;
    curl_off_t m_envoyes = 0;
    std::exception_ptr m_erreur;
    std::vector<std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>> m_listes;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_poignee;
};
