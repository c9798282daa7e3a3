/*
 * Assembles the advertising tab from one page per service, with the on/off switch above them, and
 * connects pages that do not know each other. The reports get a notebook of their own, which is
 * built first and then nested as the last page of the main one. Once the layout is set, signals do
 * the rest: the plan's state drives a tab icon, and requests from the trees and the report are
 * passed on.
 */
#include "advertising/ui/advertising_page.h"

#include "advertising/advertising.h"
#include "advertising/ui/campaigns_page.h"
#include "advertising/ui/configuration_page.h"
#include "advertising/ui/report_pages.h"
#include "advertising/ui/tree_pages.h"
#include "advertising/ui/web_access_page.h"
#include "components/page.h"

namespace {

// A running calculation hides any warning. Otherwise an error of the service or of its tree gives
// the warning icon; the tree may be null, so it is tested before its error is read.
QIcon IconeDuPlan(const TServicePlanPublicites& plan)
{
    if (plan.EnCalcul()) return Icone("ad_plan_busy");
    const bool avertir = !plan.Erreur().isEmpty() || (plan.Arbre() && plan.Arbre()->Erreur);
    return Icone(avertir ? "ad_plan_warning" : "ad_plan");
}

} // namespace

TPagePublicites::TPagePublicites(TPublicites& publicites) : TFondPage("PagePublicites")
{
    TReglagesPublicites& reglages = publicites.Configuration.Reglages;

    auto* rapports = new TClasseur("ClasseurPubRapports");
    auto* annonceur =
        rapports->AjouterPage(new TPageRapportAnnonceur(publicites.Rapports), Msg::OngletRapportAnnonceur);
    rapports->AjouterPage(new TPageStatistiquesPublicites(publicites.Rapports), Msg::OngletRapportsGeneraux);
    rapports->AjouterPage(new TPageAccesWeb(publicites.AccesWeb, reglages.Actif), Msg::OngletAccesWeb);
    auto* pageRapports = new TFondPage("PagePubRapports");
    pageRapports->Disposer({rapports});

    auto* classeur = new TClasseur("ClasseurPublicites");
    classeur->AjouterPage(new TPageConfigurationPublicites(publicites.Configuration), Msg::Configuration);
    auto* campagnes = classeur->AjouterPage(new TPageCampagnes(publicites.Campagnes), Msg::OngletCampagnes);
    auto* programmation = classeur->AjouterPage(new TPagePlanPublicites(publicites.Plan, reglages), Msg::Programmation);
    auto* historique = classeur->AjouterPage(new TPageHistoriquePublicites(publicites.Historique), Msg::Historique);
    classeur->AjouterPage(pageRapports, Msg::OngletRapports);

    Disposer({
        EnLigne({Lier(CreerCase("Pub_Outil", Msg::OutilActif), reglages.Actif),
                 Etirer(CreerNote("Pub_Infos", Msg::InfoPublicites))}),
        classeur,
    });

    // The tab is looked up by its page at each call, so adding or moving tabs does not put the
    // icon on the wrong one.
    const auto montrerEtat = [=, &plan = publicites.Plan] {
        classeur->setTabIcon(classeur->indexOf(programmation), IconeDuPlan(plan));
    };
    // The signal tells of later changes only; this call sets the first icon.
    montrerEtat();
    connect(&publicites.Plan, &TServicePlanPublicites::EtatChange, this, montrerEtat);
    for (TArbreEcrans* arbre : {programmation->Arbre(), historique->Arbre()})
        connect(arbre, &TArbreEcrans::CampagneDemandee, campagnes, &TPageCampagnes::MontrerCampagne);
    connect(annonceur, &TPageRapportAnnonceur::ParametresDemandes, this, &TPagePublicites::ParametresDemandes);
    connect(&publicites.Campagnes, &TServiceCampagnes::AnnonceursChanges, annonceur,
            &TPageRapportAnnonceur::ActualiserAnnonceurs);
}
