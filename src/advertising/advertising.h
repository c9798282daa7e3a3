#pragma once

#include "advertising/campaigns/campaigns.h"
#include "advertising/history/spot_history.h"
#include "advertising/plan/plan.h"
#include "advertising/playout/breaks.h"
#include "advertising/reports/reports.h"
#include "advertising/web/web_access.h"

/// The services of advertising, wired together:
///
///     campaigns -> plan -> breaks -+-> playout software's files
///                                  +-> history -> reports, advertisers' web access
struct TPublicites
{
    explicit TPublicites(TContexteStation& station);

    TConfigurationPublicites Configuration;
    TServiceEcrans Ecrans;
    TServicePlanPublicites Plan;
    TServiceCampagnes Campagnes;
    THistoriquePublicites Historique;
    TAccesWebAnnonceurs AccesWeb;
    TRapportsPublicites Rapports;
};
