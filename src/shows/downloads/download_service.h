#pragma once

#include "audience/alerts.h"
#include "core/downloads/download.h"
#include "core/journal.h"
#include "core/service.h"
#include "core/time/wall_minutes.h"
#include "shows/downloads/download_job.h"

#include <map>

struct TReglagesTelechargements : TGroupeReglages
{
    TReglageBooleen AlerteParFenetre{*this, u"Téléchargements Alertes méthode 1"};
    TReglageBooleen AlerteParScript{*this, u"Téléchargements Alertes méthode 2"};
    TReglageTexte AdresseAlerte{*this, u"Téléchargements Alertes URL"};
};

/// Starts each download at its minute, tries a failed one again once, and then raises the alert.
class TServiceTelechargements : public TService
{
    Q_OBJECT

public:
    static inline const QString ExempleSource = QStringLiteral("http://www.example.com/folder/file_\\DD_MM_YYYY\\.mp3");

    TServiceTelechargements(TContexteStation& station, TServiceAlertes& alertes);

    TReglagesTelechargements Reglages;

    void Charger() override;
    void Battre(TDateTime maintenant) override;
    void Enregistrer() override;
    void Arreter() override;
    TOperationsLongues OperationsLongues() const override;

    const TServiceAlertes& Alertes() const { return m_alertes; }
    TJournal& Journal() { return m_journal; }
    const std::vector<TTelechargement>& Liste() const { return m_liste; }
    /// The state and the progress of a job's current or last run.
    const TIndyDownloadableFile& Transfert(int index) const;

    // These four store the list at once. On ESqlite nothing has changed.
    void Ajouter(QDate aujourdhui);
    /// The copy is inactive.
    void Dupliquer(int index);
    /// A running transfer goes on as it began; a pending retry is cancelled.
    void Modifier(int index, TTelechargement tache);
    void Supprimer(int index);

    /// Runs a job now, whatever its schedule. A failure alerts at once.
    void Tester(int index, TDateTime maintenant);
    void Stopper(int index);

signals:
    /// The state or the progress of some run changed.
    void TransfertChange();

private:
    struct TIndyDownloadableFileAdvanced : TIndyDownloadableFile
    {
        TDateTime HeureLancement{};
        TDateTime DerniereErreur{};
        /// A manual run or a retry, which no further run follows.
        bool DerniereChance = false;
    };

    TIndyDownloadableFileAdvanced& Execution(const TTelechargement& tache);
    void Stocker(std::vector<TTelechargement> liste);
    void AjouterTache(const TTelechargement& tache);
    void Adopter(std::vector<TTelechargement> liste);
    bool EstDu(const TTelechargement& tache, TDateTime maintenant, const std::vector<TDateTime>& minutes);
    void Lancer(const TTelechargement& tache, TDateTime maintenant, bool derniereChance);
    void Echouer(TIndyDownloadableFileAdvanced& execution);
    void Noter(QString modele, const TIndyDownloadableFile& execution, const QString& raison = {});

    TServiceAlertes& m_alertes;
    TMagasinTelechargements m_magasin;
    std::vector<TTelechargement> m_liste;
    TJournal m_journal;
    TDateTime m_dernierBattement{};
    TMinutesMurales m_minutes;
    std::map<qint64, TIndyDownloadableFileAdvanced> m_executions;
};
