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
    void Ajouter(TEnvoiURL entree)
    {
        m_dernierTitreSource = entree.Titre_Source;
        m_entrees.push_back(std::move(entree));
    }

    /// Takes out the newest entry that has waited long enough, and drops the older ones.
    std::optional<TEnvoiURL> Retirer(std::chrono::seconds decalage, TDateTime maintenant);

    /// The source title of the newest entry, whether it waits, was sent or was dropped: an entry dropped for want of
    /// an address would otherwise come back at every pass.
    const QString& DernierTitreSource() const { return m_dernierTitreSource; }

private:
    std::deque<TEnvoiURL> m_entrees;
    QString m_dernierTitreSource;
};
