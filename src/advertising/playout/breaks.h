#pragma once

#include "advertising/playout/configuration.h"
#include "core/time/wall_minutes.h"

#include <QSet>

/// Follows the clock: prepares each break's files a few minutes ahead, then records what went on air.
class TServiceEcrans : public TService
{
    Q_OBJECT

public:
    TServiceEcrans(TContexteStation& station, TConfigurationPublicites& configuration);

    void Battre(TDateTime maintenant) override;
    /// Tries again to record the breaks that the database refused.
    void Enregistrer() override;

    /// The break whose files are in place or on their way: its plan can no longer change.
    std::optional<TDateTime> EcranPrepare() const { return m_ecranPrepare; }
    bool Occupe() const;

    /// The station's listeners at this moment, when known.
    std::function<std::optional<int>()> Auditeurs = [] { return std::optional<int>{}; };

signals:
    /// A break's time and its campaigns, one per line, from three minutes before it to three minutes after. Both texts
    /// are empty the rest of the time, and for a break without spots.
    void EcranProche(const QString& titre, const QString& contenu);
    /// A break's minute has come, and its spots are in the history.
    void EcranDiffuse();

private:
    struct TPassage
    {
        TDateTime Ecran;
        std::vector<TSpotEcran> Spots;
        std::optional<int> Auditeurs;
    };

    /// A break's minute, and whether the clock shows it for the second time.
    struct TEcranAVenir
    {
        TDateTime Ecran;
        bool Muet = false;
        bool operator==(const TEcranAVenir&) const = default;
    };

    std::optional<TEcranAVenir> EcranAPreparer() const;
    void Preparer(TEcranAVenir ecran);
    void SignalerManques(TDateTime ecran, const TResultat<std::vector<TSpotEcran>>& prevus);
    void Constater(TDateTime minute);
    void Inscrire(const TPassage& passage);
    /// Announces the break near the beat's minute; `depuis` is how long the beat comes after that minute's start.
    void Annoncer(std::chrono::seconds depuis);
    void OublierPreparation();
    void OublierSpotsRetires();

    TConfigurationPublicites& m_configuration;
    TMinutesMurales m_minutes;
    // The last minute for which each step ran.
    std::optional<TDateTime> m_derniereMinuteAuditeurs;
    std::optional<TDateTime> m_derniereMinuteCompteur;

    std::optional<TDateTime> m_ecranPrepare;
    /// The break prepared is one that the clock shows again: it airs no spot.
    bool m_ecranMuet = false;
    std::vector<TSpotEcran> m_spotsPlaces;
    std::vector<TPassage> m_passagesEnSouffrance;

    // A lasting failure is told once, not at every break.
    QSet<int> m_campagnesEnEchec;
    QString m_erreurPreparation;
    bool m_inscriptionEnEchec = false;

    TFilReseau m_filCopie;
    TFilReseau m_filAnnonce;
    TFil m_filEcriture;
};
