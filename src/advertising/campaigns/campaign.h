#pragma once

#include "core/time/clock.h"

#include <QString>

/// The advertiser of the station's own campaigns. It has no row.
inline constexpr int IDAutopromotion = 0;

struct TCampagne
{
    int IDBase = -1;
    QString Nom;
    /// Each spot is drawn from the files of this folder.
    QString Repertoire_Source;
    QString Commentaire;
    bool Actif = true;
    int IDAnnonceur = IDAutopromotion;
    /// Bit 0 is Monday.
    int Diffusion_Jours = 0;
    /// Bit h allows the breaks of hour h.
    int Diffusion_Heures = 0;
    /// Spots wanted per day. Self-promotions have none: they fill the breaks.
    int Diffusion_Quantite = 0;
    /// Lower degrees play first.
    int Degre = 0;
    TDateTime Periode_Debut;
    TDateTime Periode_Fin;

    bool EstAutopromotion() const { return IDAnnonceur == IDAutopromotion; }
    /// Whether it asks for any spot between these moments.
    bool EstPlanifiee(TDateTime debut, TDateTime fin) const
    {
        return Actif && Diffusion_Jours != 0 && Diffusion_Heures != 0 &&
               (EstAutopromotion() || Diffusion_Quantite > 0) && Periode_Debut <= fin && Periode_Fin >= debut;
    }
    bool operator==(const TCampagne&) const = default;
};

struct TAnnonceur
{
    int IDBase = -1;
    QString Nom;
    QString Commentaire;
    // The web access. Planning does not depend on it.
    QString Login;
    QString Passe;
    bool Actif = true;

    bool operator==(const TAnnonceur&) const = default;
};

/// The element of a list that has this id, or null.
template <class TListe>
auto* ChercherParID(TListe& liste, int id)
{
    const auto element = std::ranges::find(liste, id, &TListe::value_type::IDBase);
    return element == liste.end() ? nullptr : &*element;
}
