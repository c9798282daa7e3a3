/*
 * Carries requests from the owner of a TFilLiaison to a worker thread that holds the channel. The
 * public methods only append to a TFile; TOuvrier takes one request at a time, waits until it is
 * due and carries it out. Results come back as signals through Emettre. The queue is shared by
 * both sides, while the channel, its settings and the wish to be open belong to the thread.
 */
#include "titling/rds/link.h"

#include "core/language/punctuation.h"
#include "core/text/encoding.h"
#include "core/text/text.h"

#include <condition_variable>
#include <deque>
#include <mutex>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

constexpr auto DelaiReconnexion = 10s;
// Tested before each read, so the last piece may exceed it. It keeps an encoder that goes on
// sending from holding the thread.
constexpr qsizetype TailleReponseMax = 8192;

enum class TGenreDemande { gdRegler, gdOuvrir, gdFermer, gdEnvoyer };

struct TDemandeLiaison
{
    TGenreDemande Genre;
    TReglagesLiaison Reglages;
    TCommandeRDS Commande;
    // Counted from the moment of queueing, not from the previous command: two commands queued
    // together with 500 ms each are both due after 500 ms. It reads Commande, which must therefore
    // be declared before it.
    std::chrono::steady_clock::time_point Echeance = std::chrono::steady_clock::now() + Commande.Retard;
};

QString DerniereLigne(const QString& texte)
{
    return Rogner(texte.mid(std::max(texte.lastIndexOf(u'\r'), texte.lastIndexOf(u'\n')) + 1));
}

} // namespace

using enum TGenreDemande;

class TFilLiaison::TFile
{
public:
    void Ajouter(TDemandeLiaison demande)
    {
        const std::scoped_lock verrou(m_verrou);
        m_demandes.push_back(std::move(demande));
        m_signal.notify_one();
    }

    /// Nothing when `attente` has passed, or on a stop request.
    std::optional<TDemandeLiaison> Prendre(std::chrono::seconds attente, const std::stop_token& arret)
    {
        std::unique_lock verrou(m_verrou);
        // The predicate decides, so a request that is already queued is returned even after a stop
        // request.
        if (!m_signal.wait_for(verrou, arret, attente, [this] { return !m_demandes.empty(); })) return std::nullopt;
        TDemandeLiaison demande = std::move(m_demandes.front());
        m_demandes.pop_front();
        return demande;
    }

    /// Each would wait for its own failure, and the queue behind a dead host would never empty.
    void AbandonnerCommandes()
    {
        // Stops at the first request of another kind: of a command, a close and a second command,
        // the last two stay.
        const std::scoped_lock verrou(m_verrou);
        while (!m_demandes.empty() && m_demandes.front().Genre == gdEnvoyer)
            m_demandes.pop_front();
    }

private:
    std::mutex m_verrou;
    std::condition_variable_any m_signal;
    std::deque<TDemandeLiaison> m_demandes;
};

/// The thread's side. It reaches the link only through synchronised calls, which are dropped once that has gone.
class TFilLiaison::TOuvrier
{
public:
    TOuvrier(TFilLiaison* liaison, TFile& file, const TContexteFil& fil) : m_liaison(liaison), m_file(file), m_fil(fil)
    {
    }

    void Executer()
    {
        while (!m_fil.ArretDemande()) {
            if (const auto demande = m_file.Prendre(DelaiReconnexion, m_fil.Arret())) {
                const auto reste = demande->Echeance - std::chrono::steady_clock::now();
                // Rounding up keeps a command from going out early: 0.4 ms left becomes a wait of
                // 1 ms.
                if (m_fil.Patienter(std::chrono::ceil<std::chrono::milliseconds>(reste))) Traiter(*demande);
            } else if (m_voulu && !m_canal && !m_fil.ArretDemande()) {
                OuvrirPort();
            }
        }
    }

private:
    void Traiter(const TDemandeLiaison& demande)
    {
        switch (demande.Genre) {
        case gdRegler:
            m_reglages = demande.Reglages;
            // New settings reopen a link that is already open, whereas gdOuvrir then only reports
            // its state.
            if (m_voulu) OuvrirPort();
            break;
        case gdOuvrir:
            m_voulu = true;
            m_canal ? SignalerEtat() : OuvrirPort();
            break;
        case gdFermer:
            m_voulu = false;
            FermerPort();
            break;
        case gdEnvoyer:
            // A peer that hung up since the last command is called again before this one, and nothing was lost:
            // reported, the break would have the encoder's titles sent over again.
            if (m_canal && m_canal->Raccroche()) m_canal.reset();
            if (m_voulu && !m_canal) OuvrirPort();
            m_canal ? EnvoyerTexte(demande.Commande) : m_file.AbandonnerCommandes();
            break;
        }
    }

    void OuvrirPort()
    {
        // The old channel is let go before the new one is opened, because a serial port may accept
        // only one holder at a time.
        m_canal.reset();
        if (Tenter([this] { m_canal = TCanalRDS::Ouvrir(m_reglages, m_fil.Arret()); })) SignalerEtat();
    }

    void FermerPort()
    {
        m_canal.reset();
        SignalerEtat();
    }

    void EnvoyerTexte(const TCommandeRDS& commande)
    {
        Journal(u'>', commande.Texte);
        // After a failed write no reply is signalled, not even an empty one.
        if (!Tenter([&] { m_canal->Ecrire(VersAnsi(commande.Texte) + "\r\n"); })) return;

        QByteArray octets;
        Tenter([&] {
            // The reply is over once a read brings nothing; each read is given the full
            // DelaiReponse again.
            while (octets.size() < TailleReponseMax && !m_fil.ArretDemande()) {
                const QByteArray suite = m_canal->Lire(commande.DelaiReponse);
                if (suite.isEmpty()) break;
                octets += suite;
            }
        });

        const QString reponse = Rogner(DepuisAnsi(octets));
        if (!reponse.isEmpty()) Journal(u'<', reponse);
        if (commande.Cible != CibleRDS::Aucune) Emettre(&TFilLiaison::Reponse, commande.Cible, DerniereLigne(reponse));
    }

    /// A failure closes the link and is reported.
    bool Tenter(const std::function<void()>& action)
    {
        try {
            action();
            return true;
        } catch (const std::exception& cause) {
            // Must precede SignalerEtat, which tells the state from m_canal.
            m_canal.reset();
            const QString erreur = SujetEtCause(m_reglages.Description(), DecoderOctets(cause.what()));
            Journal(u'!', erreur);
            SignalerEtat(erreur);
            return false;
        }
    }

    void Journal(QChar sens, const QString& texte) { Emettre(&TFilLiaison::Journal, sens, texte); }
    void SignalerEtat(const QString& erreur = {}) { Emettre(&TFilLiaison::Etat, m_canal != nullptr, erreur); }

    void Emettre(auto signal, auto... valeurs)
    {
        // Everything is captured by value, so the call refers to none of the worker's variables.
        m_fil.Synchroniser([liaison = m_liaison, signal, valeurs...] { (liaison->*signal)(valeurs...); });
    }

    TFilLiaison* m_liaison;
    TFile& m_file;
    const TContexteFil& m_fil;
    TReglagesLiaison m_reglages;
    std::unique_ptr<TCanalRDS> m_canal;
    // Outlives failures, which is why Executer and Traiter try again; only gdFermer clears it.
    bool m_voulu = false;
};

TFilLiaison::TFilLiaison() : m_file(std::make_shared<TFile>())
{
    // The thread shares ownership of the queue. It starts before any settings are known, but
    // nothing opens until Ouvrir is called.
    m_fil.Lancer([this, file = m_file](const TContexteFil& fil) { TOuvrier(this, *file, fil).Executer(); },
                 [this](const TResultat<void>& fin) { emit Etat(false, fin.Erreur); });
}

void TFilLiaison::Regler(const TReglagesLiaison& reglages)
{
    // Has to be queued before the first gdOuvrir, or that attempt uses default settings.
    m_file->Ajouter({.Genre = gdRegler, .Reglages = reglages});
}

void TFilLiaison::Ouvrir()
{
    m_file->Ajouter({.Genre = gdOuvrir});
}

void TFilLiaison::Fermer()
{
    m_file->Ajouter({.Genre = gdFermer});
}

void TFilLiaison::Envoyer(const TCommandeRDS& commande)
{
    m_file->Ajouter({.Genre = gdEnvoyer, .Commande = commande});
}
