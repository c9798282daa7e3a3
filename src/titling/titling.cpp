#include "titling/titling.h"

#include "library/history/play_history.h"

TTitrage::TTitrage(TContexteStation& station, TServiceEmissions& emissions, TServiceHistorique& historique)
    : Sources(station, emissions), Filtres(station), Moteur(station, emissions, historique, Sources, Filtres),
      EnvoiURL(station, Moteur, emissions, Filtres), Diffusion(station, Moteur)
{
    historique.Filtrer = [this](const QString& titre) { return Filtres.Appliquer(titre); };
}

bool TTitrage::TitrageConfigure() const
{
    return std::ranges::any_of(Diffusion.Liste(), &TServeurDiffusion::Actif) || EnvoiURL.AdresseValide();
}

void TTitrage::ForcerMiseAJour(TDateTime maintenant)
{
    Diffusion.Forcer();
    // What is on air is owed to the site, though it may have heard of it already.
    Moteur.FileEnvoiURL.OublierAnnonce();
    Moteur.Annoncer(maintenant);
}
