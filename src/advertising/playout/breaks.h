#pragma once

#include "advertising/playout/configuration.h"

/// What the countdown window says of the break that is near.
struct TAnnonceEcran
{
    QString Titre;
    /// One line per campaign.
    QString Contenu;
};

/// Follows the clock: prepares each break's files a few minutes ahead, then records what went on air.
class TServiceEcrans : public TService
{
    Q_OBJECT

public:
    TServiceEcrans(TContexteStation& station, TConfigurationPublicites& configuration);

    void Battre(TDateTime maintenant) override;

    /// Whether EcranProche announces the breaks. It does not at first.
    void MontrerEcrans(bool montrer);
    /// The break whose files are in place or on their way: its plan can no longer change.
    std::optional<TDateTime> EcranPrepare() const { return m_ecranPrepare; }
    bool Occupe() const;

    /// The station's listeners at this moment, when known.
    std::function<std::optional<int>()> Auditeurs = [] { return std::optional<int>{}; };

signals:
    /// From three minutes before a break with spots to three minutes after it; nothing the rest of the time.
    void EcranProche(const std::optional<TAnnonceEcran>& annonce);
    /// A break's minute has come, and its spots are in the history.
    void EcranDiffuse();

private:
    void Preparer(TDateTime ecran);
    void Constater(TDateTime ecran);
    void Annoncer(TDateTime minute);
    void OublierPreparation();
    void OublierSpotsRetires();

    TConfigurationPublicites& m_configuration;
    bool m_montrer = false;
    // The last minute for which each step ran.
    std::optional<TDateTime> m_derniereMinuteCopie;
    std::optional<TDateTime> m_derniereMinuteAuditeurs;
    std::optional<TDateTime> m_derniereMinuteCompteur;

    std::optional<TDateTime> m_ecranPrepare;
    std::vector<TSpotEcran> m_spotsPlaces;

    TFilReseau m_filCopie;
    TFilReseau m_filAnnonce;
    TFil m_filEcriture;
};
