#pragma once

#include "core/service.h"

/// Every service of the station, each after those it uses.
struct TStation
{
    TStation(TSqliteBase& base, const TParametresIni& ini);

    TContexteStation Contexte;

    // Audience

    // Shows: schedule and messages

    // Shows: podcasts and downloads

    // Shows: recording and crossfade

    // Library: play history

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
