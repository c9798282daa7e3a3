/*
 * Downloads a file beside its destination and puts it in place once complete. Telecharger does the
 * work on a worker thread, holding a TFichierPartiel so that two runs never write the same partial
 * file. TIndyDownloadableFile drives it from the interface: StartThread launches a run, its
 * callbacks update the progress and the state, and JeterPartiel queues the deletion of what a run
 * left behind.
 */
#include "core/downloads/download.h"

#include "core/files/files.h"
#include "core/language/texts.h"

#include <QDir>
#include <QSet>

#include <condition_variable>
#include <filesystem>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

/// The sole right to a destination's partial file: a stopped worker is not waited for, and may still hold it open.
class TFichierPartiel
{
public:
    TFichierPartiel(const QString& destination, const std::stop_token& arret) : m_chemin(destination + ".part"_L1)
    {
        std::unique_lock verrou(Tenus().Verrou);
        // Waits until no other run holds this path, or until a stop is requested; an empty token,
        // as JeterPartiel passes, cannot cut the wait short.
        Tenus().Rendu.wait(verrou, arret, [this] { return !Tenus().Chemins.contains(m_chemin); });
        // Thrown before the path is registered, and the destructor does not run for an unfinished
        // object, so the holder's claim stays intact.
        if (arret.stop_requested()) throw EInterrompu();
        Tenus().Chemins.insert(m_chemin);
    }

    ~TFichierPartiel()
    {
        const std::scoped_lock verrou(Tenus().Verrou);
        Tenus().Chemins.remove(m_chemin);
        // Waiters may want different paths, so waking just one could wake the wrong one.
        Tenus().Rendu.notify_all();
    }

    Q_DISABLE_COPY_MOVE(TFichierPartiel)

    const QString& Chemin() const { return m_chemin; }

private:
    struct TTenus
    {
        std::mutex Verrou;
        std::condition_variable_any Rendu;
        QSet<QString> Chemins;
    };

    static TTenus& Tenus()
    {
        // Never destroyed, since a worker may outlive main().
        static auto* tenus = new TTenus;
        return *tenus;
    }

    QString m_chemin;
};

void CreateCompleteFile(const QString& partiel, const QString& destination)
{
    // Both names are in the same folder, so the rename moves no data and replaces an existing
    // destination in one step.
    std::error_code erreur;
    std::filesystem::rename(QFileInfo(partiel).filesystemFilePath(), QFileInfo(destination).filesystemFilePath(),
                            erreur);
    if (erreur) throw EFichier(destination, erreur);
}

} // namespace

qint64 Telecharger(const TDemandeTelechargement& demande, bool reprendre, const TSuiviTransfert& suivi,
                   const std::stop_token& arret, const TSuiviRedirection& redirigee)
{
    const TFichierPartiel partiel(demande.Filename, arret);
    // A fresh run must not append to old bytes; if they cannot be removed, it fails here rather
    // than mix two files.
    if (!reprendre && !SupprimerFichier(partiel.Chemin()))
        throw EFichier(partiel.Chemin(), Texte(Msg::FichierVerrouille));
    QDir().mkpath(QFileInfo(demande.Filename).path());

    const auto viderDestination = [&] {
        if (demande.DeleteDestinationFirst) SupprimerFichier(demande.Filename);
    };
    // The first attempt is added to the further ones: 2 gives 3 in all. Zero or less counts as 1,
    // which gives 2.
    RecevoirFichier(demande.Source, partiel.Chemin(), std::max(demande.NbTentatives, 1) + 1, suivi, arret,
                    viderDestination, redirigee);
    // A stopped run may have received only part of the file, which must not take the destination's
    // place.
    if (arret.stop_requested()) throw EInterrompu();
    // An empty reply is nothing to put on air, and the file it would replace may be.
    if (TailleFichier(partiel.Chemin()) == 0) {
        SupprimerFichier(partiel.Chemin());
        throw EReseau(CauseReseau::Transfert, Texte(Msg::FichierRecuVide));
    }
    CreateCompleteFile(partiel.Chemin(), demande.Filename);
    return TailleFichier(demande.Filename);
}

TIndyDownloadableFile::~TIndyDownloadableFile()
{
    JeterPartiel();
}

void TIndyDownloadableFile::Start(TDemandeTelechargement demande)
{
    // This needs the former request's file name, so it comes before m_demande is replaced.
    JeterPartiel();
    m_demande = std::move(demande);
    m_reprise = m_demande.Source;
    StartThread(false);
}

void TIndyDownloadableFile::Resume()
{
    // After a stop or a success there is nothing to continue, so the run starts from scratch.
    if (m_etat != si_Downloading) StartThread(m_etat == si_Failed || m_etat == si_Paused);
}

void TIndyDownloadableFile::Pause()
{
    if (m_etat != si_Downloading) return;
    m_fil.Annuler();
    Passer(si_Paused);
}

void TIndyDownloadableFile::Stop()
{
    if (m_etat != si_Downloading && m_etat != si_Failed) return;
    JeterPartiel();
    Passer(si_Stopped);
}

void TIndyDownloadableFile::StartThread(bool reprendre)
{
    if (!reprendre) m_avancement = {};
    const auto avancer = [this](TAvancement avancement) {
        m_avancement = avancement;
        emit Changed();
    };
    // A later resume starts where the redirects led, without the login when they left its host.
    const auto rediriger = [this](const TFichierDistant& source) { m_reprise = source; };
    // The worker gets its own copy with the moved source, and m_demande stays as it was given.
    TDemandeTelechargement demande = m_demande;
    demande.Source = m_reprise;
    m_fil.Lancer(
        [demande = std::move(demande), reprendre, avancer, rediriger](const TContexteFil& fil) {
            return Telecharger(demande, reprendre, RelayerSuivi(fil, avancer), fil.Arret(),
                               [&fil, rediriger](const TFichierDistant& source) {
                                   fil.Synchroniser(std::bind_front(rediriger, source));
                               });
        },
        [this](const TResultat<qint64>& resultat) {
            // Progress, reason and state are all set before the last signal, so a slot that reads
            // them sees the outcome.
            if (resultat) m_avancement = {*resultat, *resultat};
            m_raison = resultat.Erreur;
            Passer(resultat ? si_Succeeded : si_Failed);
            if (resultat)
                emit Succeeded();
            else
                emit Failed();
        });
    Passer(si_Downloading);
}

void TIndyDownloadableFile::JeterPartiel()
{
    // In these two states no partial file is left: it was discarded, renamed or never begun.
    if (m_etat == si_Stopped || m_etat == si_Succeeded) return;
    m_fil.Annuler();
    // Deletion waits for the cancelled run to let go of the file, so it is queued on the worker
    // instead of holding up the interface. The name is copied because Start replaces m_demande
    // right after. The temporary keeps its claim until the file is deleted.
    m_fil.Enfiler([destination = m_demande.Filename](
                      const TContexteFil&) { SupprimerFichier(TFichierPartiel(destination, {}).Chemin()); },
                  [](const TResultat<void>&) {});
}

void TIndyDownloadableFile::Passer(TDownloadStateForImages etat)
{
    m_etat = etat;
    emit Changed();
}
