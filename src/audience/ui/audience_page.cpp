/*
 * Assembles nested tabs: graphs, statistics and servers outside, with curves and archiving inside
 * the graphs. It only wires widgets to services and settings; the work stays in the services. The
 * curves and archive pages keep references to theirs, which must therefore outlive them.
 */
#include "audience/ui/audience_page.h"

#include "audience/graphs/archives.h"
#include "audience/ui/archive_page.h"
#include "audience/ui/curves_page.h"
#include "audience/ui/server_choice.h"
#include "audience/ui/servers_page.h"
#include "audience/ui/statistics_page.h"
#include "components/page.h"

namespace {

QWidget* CreerPageGraphiques(const TServiceSurveillance& surveillance, TServiceCourbes& courbes,
                             TServiceArchivesAudience& archives)
{
    auto* classeur = new TClasseur("ClasseurGraphiques");
    classeur->AjouterPage(new TPageCourbes(courbes, archives), Msg::OngletCourbes);
    classeur->AjouterPage(new TPageArchivesAudience(archives, courbes.Reglages), Msg::Archivage);
    // The choice stands above the inner tabs and is tied to one setting. Both inner pages receive
    // the settings that hold it, so they share the same server.
    QComboBox* serveurs = CreerChoixServeur("Serveurs_SelectionServeurGraphiques", Msg::AudienceTotale, surveillance);

    auto* page = new TFondPage("PageGraphiques");
    page->Disposer({EnLigne({TLibelle(TexteServeur), Lier(serveurs, courbes.Reglages.Serveur)}), classeur});
    return page;
}

} // namespace

TPageAudience::TPageAudience(const TServiceAlertes& alertes, TServiceSurveillance& surveillance,
                             TServiceStatistiques& statistiques, TServiceCourbes& courbes,
                             TServiceArchivesAudience& archives)
    : TFondPage("PageAudience")
{
    auto* classeur = new TClasseur("ClasseurStatistiques");
    classeur->AjouterPage(CreerPageGraphiques(surveillance, courbes, archives), Msg::OngletGraphiques);
    classeur->AjouterPage(new TPageStatistiques(statistiques, surveillance), Msg::OngletStatistiques);
    classeur->AjouterPage(new TPageServeursSuivis(surveillance, alertes), Msg::Serveurs);
    // As a corner widget the switch stays in sight whichever tab is open.
    classeur->setCornerWidget(Lier(CreerCase("Serveurs_Outil", Msg::OutilActif), surveillance.Reglages.Actif));
    Disposer({classeur});
}
