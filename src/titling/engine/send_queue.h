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

    /// The site has heard of this entry, or there is no site to tell.
    void MarquerAnnonce(const TEnvoiURL& entree) { m_dernierAnnonce = {entree.Titre_Affiche, entree.Titre_Source}; }
    /// The site heard of these very titles last, so that the entry has nothing to tell it.
    bool DejaAnnonce(const TEnvoiURL& entree) const
    {
        return m_dernierAnnonce && m_dernierAnnonce->Affiche == entree.Titre_Affiche &&
               m_dernierAnnonce->Source == entree.Titre_Source;
    }
    /// What is on air is owed to the site again, even where it has heard of it already.
    void OublierAnnonce() { m_dernierAnnonce.reset(); }

    /// The site hears of this displayed title and source title last: they are those of the newest entry waiting,
    /// else of the last one announced.
    bool AnnonceFinale(const QString& titreAffiche, const QString& titreSource) const
    {
        if (!m_entrees.empty())
            return m_entrees.back().Titre_Affiche == titreAffiche && m_entrees.back().Titre_Source == titreSource;
        return DejaAnnonce({.Titre_Affiche = titreAffiche, .Titre_Source = titreSource});
    }

private:
    struct TAnnonce
    {
        QString Affiche;
        QString Source;
    };

    std::deque<TEnvoiURL> m_entrees;
    std::optional<TAnnonce> m_dernierAnnonce;
};
