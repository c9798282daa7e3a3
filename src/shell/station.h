/*
 * Holds the services of the station as plain members and builds them by passing the shared context
 * and earlier services to later ones. Declaration order is therefore the build order, and
 * destruction runs the other way, so a service can still reach those it was given while it is
 * being destroyed. Links that go against this order are made in the constructor's body, when every
 * member exists.
 */
#pragma once

#include "advertising/advertising.h"
#include "audience/graphs/archives.h"
#include "audience/statistics/statistics.h"
#include "core/service.h"
#include "library/cd/analysis_service.h"
#include "library/exchange/exchange.h"
#include "library/history/history_browser.h"
#include "library/history/play_history.h"
#include "library/history/publication.h"
#include "library/reports/reports.h"
#include "library/titles/library.h"
#include "shows/crossfade/crossfade.h"
#include "shows/downloads/download_service.h"
#include "shows/messages/messages.h"
#include "shows/podcasts/podcast_service.h"
#include "shows/recording/capture.h"
#include "shows/recording/show_recorder.h"
#include "shows/schedule/shows.h"
#include "titling/countdown/countdown.h"
#include "titling/cron/cron.h"
#include "titling/rds/encoders.h"
#include "titling/titling.h"

/// Every service of the station, each after those it uses.
struct TStation
{
    // The callbacks and one of the connections made here capture this, so the station must stay at
    // the same address for its whole life.
    TStation(TSqliteBase& base, const TParametresIni& ini);

    // Must remain the first member, because every service below is built from it.
    TContexteStation Contexte;

    // Audience
    TServiceAlertes Alertes{Contexte};
    // Takes the alerts, and is in turn handed to the statistics, curves and archives, so it has to
    // stand between them.
    TServiceSurveillance Surveillance{Contexte, Alertes};
    TServiceStatistiques Statistiques{Contexte, Surveillance};
    TServiceCourbes Courbes{Contexte, Surveillance};
    TServiceArchivesAudience ArchivesAudience{Contexte, Surveillance, Courbes};

    // Shows: schedule and messages
    TServiceEmissions Emissions{Contexte};
    TServiceMessages Messages{Contexte};

    // Shows: podcasts and downloads
    TServicePodcasts Podcasts{Contexte, Alertes};
    TServiceTelechargements Telechargements{Contexte, Alertes};

    // Shows: recording and crossfade
    TCaptureAudio Capture{Contexte};
    // Needs the schedule, the capture and the podcasts, which is why this group comes after those
    // two.
    TEnregistreurEmissions Enregistreur{Contexte, Emissions, Capture, Podcasts};
    TChevauchements Chevauchements{Contexte};

    // Library: play history
    TServiceHistorique Historique{Contexte, Emissions};

    // Library: titles
    TServiceBibliotheque Bibliotheque{Contexte, Historique};
    TServiceEchange Echange{Contexte, Bibliotheque, Historique};
    TServiceConsultation Consultation{Contexte, Historique, Bibliotheque};
    // Reads a setting inside Consultation, so moving it above that member would use an object not
    // yet built.
    TServicePublication Publication{Contexte, Consultation.Reglages.Jours};
    // The CD analysis depends on the crossfade service, declared earlier among the shows.
    TAnalyseCD AnalyseCD{Contexte, Chevauchements};

    // Library: reports
    TServiceRapports Rapports{Contexte};

    // Titling
    TTitrage Titrage{Contexte, Emissions, Historique};
    TServiceCron Cron{Contexte};

    // Titling: countdown
    TServiceCompteur Compteur{Contexte, Emissions, Titrage.Filtres};

    // Titling: RDS
    TGestionRDS GestionRDS{Contexte};

    // Advertising
    TPublicites Publicites{Contexte};

private:
    void RelierEmissions();
    void RelierBibliotheque();
    void RelierTitrage();
    void RelierPublicites();
};
