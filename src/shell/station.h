#pragma once

#include "core/service.h"
#include "library/history/play_history.h"
#include "shows/downloads/download_service.h"
#include "shows/messages/messages.h"
#include "shows/podcasts/podcast_service.h"
#include "shows/schedule/shows.h"

/// Every service of the station, each after those it uses.
struct TStation
{
    TStation(TSqliteBase& base, const TParametresIni& ini);

    TContexteStation Contexte;

    // Audience

    // Shows: schedule and messages
    TServiceEmissions Emissions{Contexte};
    TServiceMessages Messages{Contexte};

    // Shows: podcasts and downloads
    TServicePodcasts Podcasts{Contexte};
    TServiceTelechargements Telechargements{Contexte};

    // Shows: recording and crossfade

    // Library: play history
    TServiceHistorique Historique{Contexte, Emissions};

    // Library: titles

    // Library: reports

    // Titling

    // Titling: countdown

    // Titling: RDS

    // Advertising

private:
    void RelierEmissions();
    void RelierBibliotheque();
    void RelierTitrage();
    void RelierPublicites();
};
