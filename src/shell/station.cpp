/*
 * Connects the services to one another once they are all built. Values that a service must ask for
 * go through a callback, and events go through Qt signals, so neither side has to receive the
 * other in its constructor. The countdown gathers the most links: it follows the library, the
 * titling engine, the recorder and the advertising screens.
 */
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
    // The value is read from Surveillance at each call, not copied here. Surveillance is declared
    // before Historique and so is destroyed after it.
    Historique.Auditeurs = [this] { return Surveillance.Auditeurs(); };
    QObject::connect(&Bibliotheque, &TServiceBibliotheque::IntroTimingModifie, &Compteur,
                     &TServiceCompteur::ModifierIntro);
}

void TStation::RelierTitrage()
{
    // One engine feeds both the RDS and the countdown: a new title goes to the first, a change of
    // file or show to the second.
    const TMoteurTitrage* moteur = &Titrage.Moteur;
    QObject::connect(moteur, &TMoteurTitrage::TitreDiffuse, &GestionRDS, &TGestionRDS::NouveauTitre);
    QObject::connect(moteur, &TMoteurTitrage::FichierEnCoursChange, &Compteur, &TServiceCompteur::SuivreFichierEnCours);
    QObject::connect(moteur, &TMoteurTitrage::EmissionChangee, &Compteur, &TServiceCompteur::SuivreEmission);
    QObject::connect(&Enregistreur, &TEnregistreurEmissions::Clignote, &Compteur,
                     &TServiceCompteur::MontrerEnregistrement);
}

void TStation::RelierPublicites()
{
    Publicites.Ecrans.Auditeurs = [this] { return Surveillance.Auditeurs(); };
    // Plan is the context object, so the connection goes away with it. The number of days from the
    // signal is passed on as the second argument, and the first is left at its default value.
    QObject::connect(&Emissions, &TServiceEmissions::HeuresSansPubliciteChangees, &Publicites.Plan,
                     [this](int jours) { Publicites.Plan.ProgrammerCalculPublicites({}, jours); });

    QObject::connect(&Publicites.Ecrans, &TServiceEcrans::EcranProche, &Compteur, &TServiceCompteur::AnnoncerEcran);
}
