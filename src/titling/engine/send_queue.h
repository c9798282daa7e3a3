#pragma once

#include "core/time/clock.h"

#include <QString>

#include <deque>
#include <optional>

/// What was on air at one moment, for the station's web site.
struct TEnvoiURL
{
    struct TEmission
    {
        /// 0 when no show is on air.
        int ID = 0;
        /// Unfiltered.
        QString Titre;
        TDateTime Debut;
        TDateTime Fin;
    };

    TDateTime DateLecture;
    QString Titre_Affiche;
    /// Unfiltered.
    QString Titre_Source;
    /// When the source's title last changed.
    TDateTime Titre_Debut;
    TEmission Emission;
};

/// Holds titles back for as long as the stream lags behind the studio.
class TFileEnvoiURL
{
public:
    void Ajouter(TEnvoiURL entree) { m_entrees.push_back(std::move(entree)); }

    /// Takes out the newest entry that has waited long enough, and drops the older ones.
    std::optional<TEnvoiURL> Retirer(std::chrono::seconds decalage, TDateTime maintenant);

    /// The site has heard of this entry's source title, or there is no site to tell.
    void MarquerAnnonce(const TEnvoiURL& entree) { m_dernierTitreAnnonce = entree.Titre_Source; }

    /// The source title that the site hears of last: that of the newest entry waiting, else the last one announced.
    /// An entry dropped while the script was busy is not announced, so that its title is queued again.
    const QString& DernierTitreSource() const
    {
        return m_entrees.empty() ? m_dernierTitreAnnonce : m_entrees.back().Titre_Source;
    }

private:
    std::deque<TEnvoiURL> m_entrees;
    QString m_dernierTitreAnnonce;
};
