#include "core/downloads/download.h"

#include "core/files/files.h"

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
        Tenus().Rendu.wait(verrou, arret, [this] { return !Tenus().Chemins.contains(m_chemin); });
        if (arret.stop_requested()) throw EInterrompu();
        Tenus().Chemins.insert(m_chemin);
    }

    ~TFichierPartiel()
    {
        const std::scoped_lock verrou(Tenus().Verrou);
        Tenus().Chemins.remove(m_chemin);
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
    if (TailleFichier(partiel) == 0) throw EFichier(destination, u"fichier vide"_s);
    std::error_code erreur;
    std::filesystem::rename(QFileInfo(partiel).filesystemFilePath(), QFileInfo(destination).filesystemFilePath(),
                            erreur);
    if (erreur) throw EFichier(destination, QString::fromLocal8Bit(erreur.message()));
}

} // namespace

void Telecharger(const TDemandeTelechargement& demande, bool reprendre, const TSuiviTransfert& suivi,
                 const std::stop_token& arret)
{
    const TFichierPartiel partiel(demande.Filename, arret);
    if (demande.DeleteDestinationFirst) SupprimerFichier(demande.Filename);
    if (!reprendre && !SupprimerFichier(partiel.Chemin())) throw EFichier(partiel.Chemin(), u"fichier verrouillé"_s);
    QDir().mkpath(QFileInfo(demande.Filename).path());

    RecevoirFichier(demande.Source, partiel.Chemin(), std::max(demande.NbTentatives, 1) + 1, suivi, arret);
    if (arret.stop_requested()) throw EInterrompu();
    CreateCompleteFile(partiel.Chemin(), demande.Filename);
}

TIndyDownloadableFile::~TIndyDownloadableFile()
{
    JeterPartiel();
}

void TIndyDownloadableFile::Start(TDemandeTelechargement demande)
{
    JeterPartiel();
    m_demande = std::move(demande);
    StartThread(false);
}

void TIndyDownloadableFile::Resume()
{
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
    m_fil.Lancer(
        [demande = m_demande, reprendre, avancer](const TContexteFil& fil) {
            Telecharger(demande, reprendre, RelayerSuivi(fil, avancer), fil.Arret());
        },
        [this](const TResultat<void>& resultat) {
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
    if (m_etat == si_Stopped || m_etat == si_Succeeded) return;
    m_fil.Annuler();
    m_fil.Enfiler([destination = m_demande.Filename](
                      const TContexteFil&) { SupprimerFichier(TFichierPartiel(destination, {}).Chemin()); },
                  [](const TResultat<void>&) {});
}

void TIndyDownloadableFile::Passer(TDownloadStateForImages etat)
{
    m_etat = etat;
    emit Changed();
}
