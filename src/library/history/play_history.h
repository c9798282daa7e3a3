#pragma once

#include "core/service.h"
#include "core/threads/worker.h"
#include "library/history/kept_plays.h"
#include "library/history/play_store.h"

#include <QDateTime>

#include <deque>

class TServiceEmissions;

/// How much of the history goes into one archive file.
enum class FrequenceArchivage { Jamais, Jour, Semaine, Mois };

struct TReglagesPassages : TGroupeReglages
{
    TReglageBooleen IgnorerEmissions{*this, u"Historique ignorer"};
    TReglageTexte DossierArchives{*this, u"Playlist historique archivage dossier"};
    TReglageChoix<FrequenceArchivage> Frequence{*this, u"Playlist historique archivage fréquence",
                                                FrequenceArchivage::Jamais, FrequenceArchivage::Mois};
};

/// Writes what goes on air into the play history and its archive files, in order and off the interface thread.
/// The declarations rest on that table, so a play that cannot be written yet is kept, with its own date, until it can:
/// in memory, and in a reserve beside the database that carries it through a quit to the next start.
class TServiceHistorique : public TService
{
    Q_OBJECT

public:
    TServiceHistorique(TContexteStation& station, const TServiceEmissions& emissions);

    void Charger() override;
    void Battre(TDateTime maintenant) override;
    void Enregistrer() override;
    /// Ends the last play.
    void Arreter() override;

    /// Records the source's unfiltered title. An empty one only ends the play in progress.
    void MettreAJourHistorique(const QString& titre, TDateTime maintenant);
    /// Ends the play in progress, unless something was noted less than a minute ago.
    void MarquerDebutEmission(TDateTime maintenant);
    /// Plays are held back while the library is being imported.
    void DefinirImportationEnCours(bool enCours);

    bool EcritureEnCours() const { return m_filBase.EnCours() || m_filArchive.EnCours(); }

    /// The plays that the database has not taken, once the service has stopped and its writer has ended.
    struct TPassagesNonEcrits
    {
        /// In the reserve, for the next start.
        qsizetype Gardes = 0;
        /// Neither in the database nor in the reserve.
        qsizetype Perdus = 0;
        QString Reserve;
        /// Why the reserve took no more, when it did not take them all.
        QString Raison;
    };
    TPassagesNonEcrits PassagesNonEcrits() const;

    TReglagesPassages Reglages;
    std::function<QString(const QString&)> Filtrer = std::identity();
    /// The listeners of the moment; nothing when they are not known.
    std::function<std::optional<int>()> Auditeurs = [] { return std::nullopt; };
    /// The system clock's true time (Unix time), which tells the passes of the hour repeated in autumn apart.
    std::function<qint64()> HorlogeSysteme = &InstantSysteme;

signals:
    /// A play has added this title to the library.
    void TitreCree(const TNouveauTitre& titre);
    void PassageEnregistre();

private:
    /// Queues the play, if any, behind those that wait, and writes as many as can be.
    void Ecrire(std::optional<TPassageEnAttente> passage = std::nullopt);
    void ViderAttente(const TContexteFil& fil);
    /// Puts the plays of the reserve, which a former run could not write, before any other.
    void ReprendreReserve();
    /// Makes the reserve hold what still waits, when that has changed since it was last written.
    void TenirReserve();
    void UpdateAfterMiseAJourHistorique(const TInfoMiseAJourHistorique& info);
    void Archiver(const TNouveauTitre& passage);

    const TServiceEmissions& m_emissions;
    /// In the language of the start, so that a change of language splits no file.
    QString m_modeleArchive;
    TDateTime m_dernierAppel;
    bool m_importationEnCours = false;
    /// Failed writes in a row.
    int m_echecs = 0;
    // Only the jobs of m_filBase touch these, and the interface thread once they have ended.
    std::deque<TPassageEnAttente> m_attente;
    TReservePassages m_reserve;
    /// Counts the changes of m_attente, and the change that the reserve holds.
    quint64 m_version = 0;
    quint64 m_versionGardee = 0;
    /// The plays that the reserve holds and the history does not: the first ones of m_attente.
    qsizetype m_gardes = 0;
    /// The plays of the reserve that the history holds already.
    qsizetype m_repris = 0;
    /// The reserve's lines that a start left out for their date.
    qsizetype m_horsDates = 0;
    TFil m_filBase;
    /// The archive folder may be a share that hangs.
    TFilReseau m_filArchive;
};
