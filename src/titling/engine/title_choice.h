#pragma once

#include "core/settings/setting.h"

/// What is displayed during a show.
enum class ModeTitrage { EmissionPrioritaire = 0, EmissionAuChangement = 1, EmissionEnAlternance = 2 };

struct TReglagesTitrage : TGroupeReglages
{
    TReglageChoixStrict<ModeTitrage> Mode{*this, u"Emission prioritaire", ModeTitrage::EmissionPrioritaire,
                                          ModeTitrage::EmissionEnAlternance};
    TReglageEntier DelaiSource{*this, u"Source délai", 30, {10, 300}};
    TReglageBooleen NomAlterne{*this, u"Titres & Nom alternés"};
    TReglageEntier DureeAlternance{*this, u"Titres & Nom durée", 30, {10, 300}};
    TReglageTexte Prefixe{*this, u"Titres préfixe"};
    TReglageBooleen AnnoncePrioritaire{*this, u"Annonce prioritaire"};
    /// 0 for A, anything else for B.
    TReglageEntier AnnonceChoisie{*this, u"Annonce choix", 0};
    TReglageTexte AnnonceA{*this, u"Annonce", {}, TReglageTexte::Rogne};
    TReglageTexte AnnonceB{*this, u"Annonce_B", {}, TReglageTexte::Rogne};
};

/// What could be displayed now. Both titles have been through the filters.
struct TTitresCandidats
{
    bool EmissionEnCours = false;
    QString Emission;
    QString Source;
    TDateTime ChangementSource;
    QString NomRadio;
};

/// Chooses between the announcement, the show, the source and the station's name, and times their alternation.
class TChoixTitre
{
public:
    explicit TChoixTitre(const TReglagesTitrage& reglages) : m_reglages(reglages) {}

    /// To be asked every second. Empty when there is nothing to display.
    QString Choisir(const TTitresCandidats& candidats, TDateTime maintenant);

private:
    bool TourDeLEmission(const TTitresCandidats& candidats, TDateTime maintenant) const;
    bool TourDuNom(TDateTime maintenant);

    const TReglagesTitrage& m_reglages;
    /// When the show's title last began a cycle of show, then source.
    std::optional<TDateTime> m_debutCycle;
    bool m_tourDuNom = true;
    TDateTime m_derniereAlternance;
};
