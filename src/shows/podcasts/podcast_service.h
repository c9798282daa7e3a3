#pragma once

#include "audience/alerts.h"
#include "core/journal.h"
#include "core/language/msg.h"
#include "core/network/transfer.h"
#include "core/service.h"
#include "core/threads/worker.h"
#include "shows/podcasts/podcast_store.h"

struct TReglagesPodcasts : TGroupeReglages
{
    TReglageTexte Hote{*this, u"FTP Hôte"};
    TReglageTexte Login{*this, u"FTP Login"};
    TReglageSecret Passe{*this, u"FTP Passe"};
    TReglageEntier Port{*this, u"FTP Port", 21, {1, 65535}};
    TReglageBooleen Passif{*this, u"FTP Passif"};
    TReglageEntier Debit{*this, u"FTP Débit", 0, {0, 16384}};

    TDefautsPodcast Emissions{*this, QStringLiteral("Podcast émission")};
    TDefautsPodcast Manuels{*this, QStringLiteral("Podcast manuel")};

    TReglageBooleen AlerteParFenetre{*this, u"Podcast Alertes méthode 1"};
    TReglageBooleen AlerteParScript{*this, u"Podcast Alertes méthode 2"};
    TReglageTexte AdresseAlerte{*this, u"Podcast Alertes URL"};
};

/// The transfer list: sends each podcast when its time has come, one at a time.
class TServicePodcasts : public TService
{
    Q_OBJECT

public:
    TServicePodcasts(TContexteStation& station, TServiceAlertes& alertes);

    TReglagesPodcasts Reglages;

    void Charger() override;
    void Battre(TDateTime maintenant) override;
    void Enregistrer() override;
    TOperationsLongues OperationsLongues() const override;

    const TServiceAlertes& Alertes() const { return m_alertes; }
    /// Also receives the lines of the recorder.
    TJournal& Journal() { return m_journal; }
    const std::vector<TPodcast>& Liste() const { return m_liste; }
    /// -1 when there is none.
    int IndexDe(qint64 id) const;
    /// Of the transfer that runs.
    const TAvancement& Avancement() const { return m_avancement; }

    /// Plans a recorded show for `delai` from now, or for the fixed hour that follows.
    void AjouterEmission(const QString& fichier, const QString& repertoireFtp, const QString& nomFtp,
                         std::chrono::hours delai, TDateTime maintenant);
    /// Plans a file for one hour from now, or for the fixed hour.
    void AjouterManuel(const QString& fichier, TDateTime maintenant);
    /// Takes the edited fields and makes the podcast wait again. One in transfer is left alone.
    void Valider(const TPodcast& podcast);
    /// Removes the podcast, after interrupting it if it is in transfer.
    void Annuler(qint64 id);
    /// Stops the running transfer and deletes what it has put on the server. The podcast becomes failed.
    void InterrompreTransfertPodcast();

signals:
    void ListeChangee();
    /// A podcast was added, validated or has failed.
    void PodcastEnregistre(qint64 id);
    void AvancementChange();

private:
    enum class Issue { Envoye, FichierInaccessible, ProblemeTransfert, Stoppe };
    using TEcriture = void (TMagasinPodcasts::*)(const TPodcast&) const;

    void Ajouter(TPodcast podcast);
    void EnregistrerInfosPodcast(TPodcast podcast, TEcriture ecriture);
    void Retirer(int index);
    void Ecrire(const TPodcast& podcast, TEcriture ecriture);
    void LancerPodcasting(TPodcast& podcast);
    TFichierDistant CibleDe(const TPodcast& podcast) const;
    /// `raison` is the transfer's own account of a failure.
    void Conclure(qint64 id, Issue issue, const QString& raison);
    void Noter(Msg message, const TPodcast& podcast, const QString& raison = {});

    TServiceAlertes& m_alertes;
    TMagasinPodcasts m_magasin;
    std::vector<TPodcast> m_liste;
    qint64 m_dernierId = 0;
    TJournal m_journal;
    TAvancement m_avancement;
    /// Tells the user's stop from the program's end, which leaves the server alone.
    std::stop_source m_interruption;
    TFil m_ecritures;
    TFilReseau m_transfert;
};
