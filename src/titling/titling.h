#pragma once

#include "titling/engine/title_engine.h"
#include "titling/filters/filters.h"
#include "titling/sending/broadcast_servers.h"
#include "titling/sending/web_sender.h"
#include "titling/sources/sources.h"

/// The services that carry a title from its source to the listeners, in the order in which it passes through them.
struct TTitrage
{
    TTitrage(TContexteStation& station, TServiceEmissions& emissions, TServiceHistorique& historique);

    /// There is somewhere to send a title.
    bool TitrageConfigure() const;
    /// Sends the title on air everywhere again.
    void ForcerMiseAJour(TDateTime maintenant);

    TServiceSources Sources;
    TServiceFiltres Filtres;
    TMoteurTitrage Moteur;
    TServiceEnvoiURL EnvoiURL;
    TServiceDiffusion Diffusion;
};
