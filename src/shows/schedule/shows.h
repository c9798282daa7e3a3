#pragma once

#include "shows/schedule/schedule.h"

/// How a show is recorded and podcast.
struct TCaptationEmission
{
    bool Enregistrer = false;
    bool Podcast = false;
    QString Repertoire;
    QString Nom;
    QString Podcast_Repertoire;
    QString Podcast_Nom;
    /// The capture source, 0 or 1.
    int Source = 0;
    /// Hours between the end of the show and its transfer.
    int Podcast_Delai = 5;

    bool operator==(const TCaptationEmission&) const = default;
};

/// A show.
struct TEvenementPodcastable : TEvenement, TCaptationEmission
{
    bool Publicites_Desactivees = false;
    /// The id of its own title source.
    std::optional<int> Source_Titrage;
};

/// The next show, as the station's web script gets it.
struct TProchainEvenementEntier
{
    QString Valeur;
    /// UTC Unix seconds; -1 when there is no show.
    qint64 Debut = -1;
    /// Minutes, of that day's range only.
    int Duree = 0;
};

/// The weekly schedule of shows. A pointer to a show holds until the list next changes: keep its id.
class TServiceEmissions : public TPlanningDe<TEvenementPodcastable>
{
    Q_OBJECT

public:
    explicit TServiceEmissions(TContexteStation& station);

    /// Null when there is none.
    const TEvenementPodcastable* Emission(int id) const;
    /// Null when no show is on air. DebutOccurrence and FinOccurrence give its bounds.
    const TEvenementPodcastable* EmissionEnCours(TDateTime maintenant) const;
    TProchainEvenementEntier ProchaineEmissionEntier(TDateTime maintenant) const;

    /// Stores at once; throws ESqlite.
    void DefinirOptions(int index, bool publicitesDesactivees, std::optional<int> sourceTitrage);
    /// The shows that read a title source fall back on the default one. Deleting the source has updated their rows.
    void OublierSourceTitrage(int idSource);

    /// Stores at once; throws ESqlite. Does nothing for a show that is gone.
    void DefinirCaptation(int id, const TCaptationEmission& captation);

signals:
    /// The stored ad-free hours of these weekdays (bit 0 is Monday) have changed.
    void HeuresSansPubliciteChangees(int masqueJours);
    void CaptationChangee(int id);

private:
    void ApresEnregistrement() override;
    bool MemeTitre(const QString& a, const QString& b) const override;
    QString TexteProchain() const override { return Texte(Msg::ProchaineEmission); }
    QString TexteSansElement() const override { return Texte(Msg::AucuneEmission); }

    using THeuresSansPublicite = std::array<std::vector<std::pair<int, int>>, 7>;

    /// As last stored; nothing before the first load.
    std::optional<THeuresSansPublicite> m_heuresSansPublicite;
};
