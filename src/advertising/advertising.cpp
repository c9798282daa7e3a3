/*
 * Builds the advertising services in an order that lets each take references to those before it,
 * then connects their signals. An aired break or a changed name has the plan and history read
 * again; an aired break, a new plan or changed advertisers have the web report sent.
 */
#include "advertising/advertising.h"

TPublicites::TPublicites(TContexteStation& station)
    : Configuration(station), Ecrans(station, Configuration), Plan(station, Configuration, Ecrans),
      Campagnes(station, Plan), Historique(station), AccesWeb(station, Configuration.Reglages.Actif),
      Rapports(station, Plan)
{
    const auto relire = [this] {
        Plan.LirePlanningPublicites();
        Historique.ActualiserHistoriquePublicites();
    };
    QObject::connect(&Ecrans, &TServiceEcrans::EcranDiffuse, &Historique, relire);
    QObject::connect(&Campagnes, &TServiceCampagnes::NomsChanges, &Historique, relire);

    const auto envoyer = [this] { AccesWeb.EnvoyerRapportPublicites(); };
    QObject::connect(&Ecrans, &TServiceEcrans::EcranDiffuse, &AccesWeb, envoyer);
    QObject::connect(&Plan, &TServicePlanPublicites::PlanChange, &AccesWeb, envoyer);
    QObject::connect(&Campagnes, &TServiceCampagnes::AnnonceursChanges, &AccesWeb, [this, envoyer] {
        // A calculation ends with a sending, which this one would be in the way of.
        if (!Plan.EnCalcul()) envoyer();
    });
}
