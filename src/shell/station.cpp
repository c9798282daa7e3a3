#include "shell/station.h"

// Whatever points against the order of the folders is a signal, and is connected here.

TStation::TStation(TSqliteBase& base, const TParametresIni& ini) : Contexte{base, ini}
{
    RelierEmissions();
    RelierBibliotheque();
    RelierTitrage();
    RelierPublicites();
}

void TStation::RelierEmissions() {}

void TStation::RelierBibliotheque()
{
    Historique.Auditeurs = [this] { return Surveillance.Auditeurs(); };
}

void TStation::RelierTitrage() {}

void TStation::RelierPublicites()
{
    Publicites.Ecrans.Auditeurs = [this] { return Surveillance.Auditeurs(); };
    QObject::connect(&Emissions, &TServiceEmissions::HeuresSansPubliciteChangees, &Publicites.Plan,
                     [this](int jours) { Publicites.Plan.ProgrammerCalculPublicites({}, jours); });
}
