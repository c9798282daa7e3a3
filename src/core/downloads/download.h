#pragma once

#include "core/network/transfer.h"
#include "core/threads/worker.h"

enum class TDownloadStateForImages { si_Stopped, si_Failed, si_Succeeded, si_Downloading, si_Paused };

struct TDemandeTelechargement
{
    TFichierDistant Source;
    QString Filename;
    /// Further attempts after a failed one; each continues the partial file.
    int NbTentatives = 2;
    bool DeleteDestinationFirst = false;
};

/// The body of a download: fills "<Filename>.part", which takes the destination's place once it is complete. An
/// empty file is a failure that leaves the destination as it was. Runs for one destination take turns. Returns the
/// size of the file then found at the destination.
qint64 Telecharger(const TDemandeTelechargement& demande, bool reprendre, const TSuiviTransfert& suivi,
                   const std::stop_token& arret, const TSuiviRedirection& redirigee = {});

/// One download, commanded from the interface thread, which never waits for the server or the disk.
class TIndyDownloadableFile : public QObject
{
    Q_OBJECT

public:
    using enum TDownloadStateForImages;

    TIndyDownloadableFile() = default;
    /// Deletes the partial file, whatever the state.
    ~TIndyDownloadableFile() override;

    /// A fresh download, in place of whatever was going on.
    void Start(TDemandeTelechargement demande);
    /// Continues the partial file after a pause or a failure, else downloads the last request again, from where
    /// its redirects led.
    void Resume();
    /// Ends a running download and keeps its partial file.
    void Pause();
    /// Ends a running or failed download and deletes its partial file.
    void Stop();

    TDownloadStateForImages State() const { return m_etat; }
    /// The request as it was given, wherever its redirects led.
    const TDemandeTelechargement& Demande() const { return m_demande; }
    /// After a success, both counts are the size of the file found at the destination.
    const TAvancement& Avancement() const { return m_avancement; }
    /// Why the last attempt of a failed run failed, as the user may read it; empty otherwise.
    const QString& Raison() const { return m_raison; }

signals:
    /// The state or the progress changed.
    void Changed();
    void Succeeded();
    /// No attempt is left.
    void Failed();

private:
    void StartThread(bool reprendre);
    void JeterPartiel();
    void Passer(TDownloadStateForImages etat);

    TDemandeTelechargement m_demande;
    /// Where the next attempt starts: the request's source, moved along the redirects followed so far.
    TFichierDistant m_reprise;
    TAvancement m_avancement;
    QString m_raison;
    TDownloadStateForImages m_etat = si_Stopped;
    TFilReseau m_fil;
};
