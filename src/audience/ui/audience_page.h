#pragma once

#include "components/forms/page_frame.h"

class TServiceAlertes;
class TServiceArchivesAudience;
class TServiceCourbes;
class TServiceStatistiques;
class TServiceSurveillance;

/// The tab "Audience": graphs, statistics and servers, under the switch of the whole tool.
class TPageAudience : public TFondPage
{
public:
    TPageAudience(const TServiceAlertes& alertes, TServiceSurveillance& surveillance,
                  TServiceStatistiques& statistiques, TServiceCourbes& courbes, TServiceArchivesAudience& archives);
};
