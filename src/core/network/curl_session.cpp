#include "core/network/curl_session.h"

#include "core/language/texts.h"

#include <QFile>
#include <QScopeGuard>

namespace {

constexpr int PasAttenteMs = 100;

CURL* CreerPoignee()
{
    static const CURLcode initialisation = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* poignee = initialisation == CURLE_OK ? curl_easy_init() : nullptr;
    if (!poignee) throw std::bad_alloc();
    return poignee;
}

CauseReseau CauseDe(CURLcode code)
{
    switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return CauseReseau::Adresse;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT: return CauseReseau::Connexion;
    case CURLE_PEER_FAILED_VERIFICATION: return CauseReseau::Certificat;
    case CURLE_OPERATION_TIMEDOUT: return CauseReseau::Delai;
    case CURLE_GOT_NOTHING: return CauseReseau::FermeeSansReponse;
    case CURLE_FILESIZE_EXCEEDED: return CauseReseau::TropGros;
    case CURLE_FTP_COULDNT_USE_REST:
    case CURLE_BAD_DOWNLOAD_RESUME:
    case CURLE_QUOTE_ERROR: return CauseReseau::Reprise;
    case CURLE_ABORTED_BY_CALLBACK: return CauseReseau::Interrompu;
    default: return CauseReseau::Transfert;
    }
}

/// The failures that a station meets, which it reads in its own language.
std::optional<Msg> RaisonLisible(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT: return Msg::RaisonServeurInjoignable;
    case CURLE_OPERATION_TIMEDOUT: return Msg::RaisonDelaiDepasse;
    case CURLE_LOGIN_DENIED: return Msg::RaisonLoginRefuse;
    case CURLE_REMOTE_FILE_NOT_FOUND: return Msg::RaisonFichierIntrouvable;
    case CURLE_REMOTE_DISK_FULL: return Msg::RaisonDisquePlein;
    default: return std::nullopt;
    }
}

TSessionCurl& SessionDe(void* contexte)
{
    return *static_cast<TSessionCurl*>(contexte);
}

} // namespace

TSessionCurl::TSessionCurl(std::stop_token arret, std::chrono::milliseconds delaiConnexion,
                           std::chrono::milliseconds delaiLecture, const QString& autorites)
    : m_arret(std::move(arret)), m_delaiLecture(delaiLecture), m_poignee(CreerPoignee(), curl_easy_cleanup)
{
    Regler(CURLOPT_NOSIGNAL, 1L);
    Regler(CURLOPT_PROXY, "");
    Regler(CURLOPT_FORBID_REUSE, 1L);
    // Leaves a stuck name look-up to end by itself.
    Regler(CURLOPT_QUICK_EXIT, 1L);
    Regler(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(delaiConnexion.count()));
    if (!autorites.isEmpty()) Regler(CURLOPT_CAINFO, QFile::encodeName(autorites));
    BrancherRappels();
}

void TSessionCurl::BrancherRappels()
{
    for (const CURLoption option :
         {CURLOPT_PREREQDATA, CURLOPT_HEADERDATA, CURLOPT_WRITEDATA, CURLOPT_READDATA, CURLOPT_XFERINFODATA})
        Regler(option, this);

    const curl_prereq_callback connecte = [](void* contexte, char*, char*, int, int) {
        SessionDe(contexte).m_derniereActivite = THorloge::now();
        return CURL_PREREQFUNC_OK;
    };
    const curl_write_callback entete = [](char* ligne, size_t, size_t taille, void* contexte) {
        TSessionCurl& session = SessionDe(contexte);
        return session.Transmettre(session.SurEntete, ligne, taille);
    };
    const curl_write_callback ecrire = [](char* octets, size_t, size_t taille, void* contexte) {
        TSessionCurl& session = SessionDe(contexte);
        return session.Transmettre(session.SurDonnees, octets, taille);
    };
    const curl_read_callback lire = [](char* tampon, size_t, size_t taille, void* contexte) {
        TSessionCurl& session = SessionDe(contexte);
        return session.Servir(CURL_READFUNC_ABORT, [&] {
            return static_cast<size_t>(session.SurLecture(tampon, static_cast<qint64>(taille)));
        });
    };
    // Also called during the few waits that libcurl makes without returning.
    const curl_xferinfo_callback progres = [](void* contexte, curl_off_t, curl_off_t, curl_off_t, curl_off_t envoyes) {
        TSessionCurl& session = SessionDe(contexte);
        if (std::exchange(session.m_envoyes, envoyes) < envoyes) session.m_derniereActivite = THorloge::now();
        return session.m_arret.stop_requested() ? 1 : 0;
    };
    Regler(CURLOPT_PREREQFUNCTION, connecte);
    Regler(CURLOPT_HEADERFUNCTION, entete);
    Regler(CURLOPT_WRITEFUNCTION, ecrire);
    Regler(CURLOPT_READFUNCTION, lire);
    Regler(CURLOPT_XFERINFOFUNCTION, progres);
    Regler(CURLOPT_NOPROGRESS, 0L);
}

size_t TSessionCurl::Servir(size_t echec, const std::function<size_t()>& rappel) noexcept
{
    try {
        const size_t resultat = rappel();
        if (m_derniereActivite) m_derniereActivite = THorloge::now();
        return resultat;
    } catch (...) {
        m_erreur = std::current_exception();
        return echec;
    }
}

size_t TSessionCurl::Transmettre(const std::function<void(QByteArrayView)>& rappel, const char* octets, size_t taille)
{
    return Servir(CURL_WRITEFUNC_ERROR, [&] {
        if (rappel) rappel({octets, static_cast<qsizetype>(taille)});
        return taille;
    });
}

void TSessionCurl::ReglerListe(CURLoption option, const QList<QByteArray>& lignes)
{
    curl_slist* liste = nullptr;
    for (const QByteArray& ligne : lignes)
        liste = curl_slist_append(liste, ligne.constData());
    m_listes.emplace_back(liste, curl_slist_free_all);
    Regler(option, liste);
}

void TSessionCurl::Executer()
{
    m_derniereActivite.reset();
    m_envoyes = 0;

    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), Poignee()) != CURLM_OK) throw std::bad_alloc();
    const auto retrait = qScopeGuard([&] { curl_multi_remove_handle(multi.get(), Poignee()); });
    const std::stop_callback reveil(m_arret, [&] { curl_multi_wakeup(multi.get()); });

    const CURLcode code = Derouler(multi.get());
    if (m_erreur) std::rethrow_exception(std::exchange(m_erreur, {}));
    Verifier(code);
}

CURLcode TSessionCurl::Derouler(CURLM* multi)
{
    while (!m_arret.stop_requested()) {
        int reste = 0;
        if (curl_multi_perform(multi, &reste) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
        if (const CURLMsg* fin = curl_multi_info_read(multi, &reste)) return fin->data.result;
        const THorloge::time_point maintenant = THorloge::now();
        if (m_derniereActivite && m_delaiLecture.count() > 0 && maintenant - *m_derniereActivite > m_delaiLecture)
            return CURLE_OPERATION_TIMEDOUT;
        if (m_echeance && maintenant > *m_echeance) return CURLE_OPERATION_TIMEDOUT;
        if (curl_multi_poll(multi, nullptr, 0, PasAttenteMs, nullptr) != CURLM_OK) return CURLE_UNRECOVERABLE_POLL;
    }
    return CURLE_ABORTED_BY_CALLBACK;
}

void TSessionCurl::Verifier(CURLcode code)
{
    if (code != CURLE_OK) throw Erreur(code);
}

EReseau TSessionCurl::Erreur(CURLcode code)
{
    // libcurl's detailed message may quote the address; its general one cannot. It is English, and for the log
    // when the station has words of its own.
    const QString bibliotheque = QString::fromLatin1(curl_easy_strerror(code));
    const std::optional<Msg> raison = RaisonLisible(code);
    if (!raison) return {CauseDe(code), bibliotheque};
    qWarning("Transfer failed: %s", qUtf8Printable(bibliotheque));
    return {CauseDe(code), Texte(*raison)};
}

int TSessionCurl::Statut() const
{
    long statut = 0;
    curl_easy_getinfo(Poignee(), CURLINFO_RESPONSE_CODE, &statut);
    return static_cast<int>(statut);
}

qint64 TSessionCurl::TailleAnnoncee() const
{
    curl_off_t taille = -1;
    curl_easy_getinfo(Poignee(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &taille);
    return taille;
}

QByteArray TSessionCurl::Entete(const char* nom) const
{
    curl_header* entete = nullptr;
    return curl_easy_header(Poignee(), nom, 0, CURLH_HEADER, -1, &entete) == CURLHE_OK ? entete->value : "";
}

QByteArray TSessionCurl::Redirection() const
{
    const char* adresse = nullptr;
    curl_easy_getinfo(Poignee(), CURLINFO_REDIRECT_URL, &adresse);
    return adresse;
}
