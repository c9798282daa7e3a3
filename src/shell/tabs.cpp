/*
 * Builds the main tabs of the window from the services of the station. CreerOnglets calls one
 * function per tab; each creates a page, or a nested tab book wrapped in a background page, and
 * hands it only the services that it needs. Pages that must work together are connected here by
 * signals, so that they need not know one another. Whether the messages tab shows is settled last,
 * from the ini settings.
 */
#include "shell/tabs.h"

#include "advertising/ui/advertising_page.h"
#include "audience/ui/audience_page.h"
#include "components/page.h"
#include "library/ui/exchange_page.h"
#include "library/ui/history_page.h"
#include "library/ui/reports/reports_page.h"
#include "library/ui/titles/playlist_page.h"
#include "shell/station.h"
#include "shows/ui/crossfade_page.h"
#include "shows/ui/downloads_page.h"
#include "shows/ui/messages_page.h"
#include "shows/ui/podcast_page.h"
#include "shows/ui/recording_page.h"
#include "titling/ui/countdown/intro_timing_page.h"
#include "titling/ui/cron_page.h"
#include "titling/ui/rds/rds_page.h"
#include "titling/ui/titling_page.h"

using namespace Qt::StringLiterals;

namespace {

/// Brings the settings tab of the window that holds `page` to the front.
void AfficherParametres(const QWidget* page)
{
    // The window is looked up at the time of the request, not when the tab is built, since a page
    // under construction is not yet inside the main window. The settings page is found by its
    // object name at any depth, so that name must match the one set on the page.
    AfficherOnglets(page->window()->findChild<QWidget*>(u"PageOptions"_s));
}

QWidget* OngletTitrage(TStation& station)
{
    return new TPageTitrage(station.Titrage, station.Emissions, station.Enregistreur);
}

QWidget* OngletMessages(TStation& station)
{
    return new TPageMessages(station.Messages);
}

// Nests the playlist, intro timing, history, reports and exchange pages in one tab book. The
// playlist and history pages both receive the database export. Pointers to three of the pages are
// kept, because the signals below link them.
QWidget* OngletDiffusion(TStation& station, const TExportBase& exporterBase)
{
    auto* classeur = new TClasseur(u"ClasseurDiffusion");
    // Playlist
    auto* playlist =
        classeur->AjouterPage(new TPagePlaylist(station.Bibliotheque, station.AnalyseCD, exporterBase), Msg::Playlist);

    // Intro timing
    classeur->AjouterPage(new TPageIntroTiming(station.Compteur), Msg::OngletIntroTiming);

    // Historique
    auto* historique = classeur->AjouterPage(
        new TPageHistorique(station.Consultation, station.Publication, station.Historique, exporterBase),
        Msg::Historique);
    // A request made in the history is answered by the playlist page. That page is built first, so
    // it already exists when the connection is made.
    QObject::connect(historique, &TPageHistorique::PlaylistDemandee, playlist, &TPagePlaylist::AfficherDansPlaylist);

    // Rapports
    auto* rapports = classeur->AjouterPage(new TPageRapports(station.Rapports), Msg::OngletRapports);
    // No context object is given, so the connection lasts as long as its sender. As the sender is
    // also the captured page, the pointer cannot outlive it.
    QObject::connect(rapports, &TPageRapports::ParametresDemandes, [rapports] { AfficherParametres(rapports); });
    // Goes the other way round from the tab order: the playlist asks and the reports page shows
    // the artist, so the connection has to wait until the reports page is built.
    QObject::connect(playlist, &TPagePlaylist::RapportDemande, rapports, &TPageRapports::MontrerArtiste);

    // Import / Export
    classeur->AjouterPage(new TPageImportExport(station.Echange), Msg::OngletImportExport);

    auto* page = new TFondPage(u"PageDiffusion");
    page->Disposer({classeur});
    return page;
}

QWidget* OngletAudience(TStation& station)
{
    return new TPageAudience(station.Alertes, station.Surveillance, station.Statistiques, station.Courbes,
                             station.ArchivesAudience);
}

QWidget* OngletEnregistrement(TStation& station)
{
    auto* classeur = new TClasseur(u"ClasseurPodcastFTP");
    // The recording page also receives the shows' settings held by the podcast service, so
    // recording and podcasting are set up from the same place.
    classeur->AjouterPage(new TPageEnregistrement(station.Emissions, station.Capture, station.Enregistreur,
                                                  station.Podcasts.Reglages.Emissions),
                          Msg::OngletConfigurationEnregistrement);
    classeur->AjouterPage(new TPagePodcast(station.Podcasts), Msg::OngletPodcasting);
    // The log shown here is the podcast service's own, not one of the recorder.
    classeur->AjouterPage(new TPageInformations(station.Podcasts.Journal()), Msg::Journal);

    auto* page = new TFondPage(u"PageEnregistrementPodcast");
    page->Disposer({classeur});
    return page;
}

QWidget* OngletTelechargements(TStation& station)
{
    return new TPageTelechargements(station.Telechargements);
}

QWidget* OngletPublicites(TStation& station)
{
    auto* page = new TPagePublicites(station.Publicites);
    // Same request as from the reports page, and the same lifetime rule: the page is both the
    // sender and the captured pointer.
    QObject::connect(page, &TPagePublicites::ParametresDemandes, [page] { AfficherParametres(page); });
    return page;
}

QWidget* OngletRDS(TStation& station)
{
    return new TPageRDS(station.GestionRDS);
}

QWidget* OngletCrossfading(TStation& station)
{
    return new TPageOverlapping(station.Chevauchements);
}

QWidget* OngletCron(TStation& station)
{
    return new TPageCron(station.Cron);
}

} // namespace

// Tabs are added in the order of these calls. The title and the icon name are given here, not by
// the pages, so a new tab needs a function above and one line below.
void CreerOnglets(TClasseur& classeur, TStation& station, const TExportBase& exporterBase)
{
    classeur.AjouterPage(OngletTitrage(station), Msg::OngletTitrage, u"tab_titling");
    // The page is kept for the visibility test at the end.
    QWidget* messages = classeur.AjouterPage(OngletMessages(station), Msg::OngletMessages, u"tab_messages");
    classeur.AjouterPage(OngletDiffusion(station, exporterBase), Msg::OngletDiffusion, u"tab_broadcast");
    classeur.AjouterPage(OngletAudience(station), Msg::OngletAudience, u"tab_audience");
    classeur.AjouterPage(OngletEnregistrement(station), Msg::OngletEnregistrement, u"tab_recording");
    classeur.AjouterPage(OngletTelechargements(station), Msg::OngletTelechargements, u"tab_downloads");
    classeur.AjouterPage(OngletPublicites(station), Msg::OngletPublicites, u"tab_advertising");
    classeur.AjouterPage(OngletRDS(station), u"RDS"_s, u"tab_rds");
    classeur.AjouterPage(OngletCrossfading(station), Msg::OngletCrossfading, u"tab_crossfade");
    classeur.AjouterPage(OngletCron(station), Msg::OngletCron, u"tab_cron");

    // The index is searched for, not written as a number, so tabs can be added or moved above
    // without hiding the wrong one. With the setting off, the page is still built and keeps its
    // index; only its tab is hidden.
    classeur.setTabVisible(classeur.indexOf(messages), station.Contexte.Ini.MessagesAnimateurs);
}
