/*
 * Picks one text per call by rank: the announcement when it has priority, then the show's title
 * when its turn has come, then the station's name, then the source's title. The alternations rest
 * on times kept from call to call, so they advance only when it is called.
 */
#include "titling/engine/title_choice.h"

#include "core/text/text.h"
#include "core/time/dates.h"

using std::chrono::seconds;

QString TChoixTitre::Choisir(const TTitresCandidats& candidats, TDateTime maintenant)
{
    if (m_reglages.AnnoncePrioritaire.Valeur())
        return (m_reglages.AnnonceChoisie.Valeur() == 0 ? m_reglages.AnnonceA : m_reglages.AnnonceB).Valeur();

    if (TourDeLEmission(candidats, maintenant)) {
        if (!m_debutCycle) m_debutCycle = maintenant;
        return candidats.Emission;
    }
    // With a delay of 30 s, the show has seconds 0 to 29 and the source has 30 to 60: the reset at
    // 60 takes effect at the next call, which opens a new cycle.
    if (m_debutCycle && Ecart(*m_debutCycle, maintenant) >= 2 * seconds{m_reglages.DelaiSource.Valeur()})
        m_debutCycle.reset();

    if (!candidats.EmissionEnCours && m_reglages.NomAlterne.Valeur() && TourDuNom(maintenant) &&
        !VueRognee(candidats.NomRadio).isEmpty())
        return candidats.NomRadio;
    return candidats.Source.isEmpty() ? candidats.Emission : m_reglages.Prefixe.Valeur() + candidats.Source;
}

bool TChoixTitre::TourDeLEmission(const TTitresCandidats& candidats, TDateTime maintenant) const
{
    if (candidats.Emission.isEmpty()) return false;
    const seconds delai{m_reglages.DelaiSource.Valeur()};
    switch (m_reglages.Mode.Valeur()) {
    case ModeTitrage::EmissionAuChangement: return Ecart(candidats.ChangementSource, maintenant) < delai;
    case ModeTitrage::EmissionEnAlternance: return !m_debutCycle || Ecart(*m_debutCycle, maintenant) < delai;
    case ModeTitrage::EmissionPrioritaire: break;
    }
    return true;
}

bool TChoixTitre::TourDuNom(TDateTime maintenant)
{
    if (Ecart(m_derniereAlternance, maintenant) >= seconds{m_reglages.DureeAlternance.Valeur()}) {
        m_tourDuNom = !m_tourDuNom;
        m_derniereAlternance = maintenant;
    }
    return m_tourDuNom;
}
