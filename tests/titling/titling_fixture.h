#pragma once

#include "library/history/play_history.h"
#include "shows/schedule/shows.h"
#include "support/support.h"
#include "support/test_station.h"
#include "titling/titling.h"

/// The titling services on a clock of their own, which starts on a Monday at noon.
struct TTitrageEssai : testing::Test, TStationEssai
{
    TTitrageEssai()
    {
        Moteur.FichierTitre = Dossier.filePath("Tarvolen.txt");
        for (TService* service : Contexte.Services)
            service->Charger();
    }

    /// One second, without waiting for the work that it starts.
    void Battre()
    {
        for (TService* service : Contexte.Services)
            service->Battre(Heure);
        Heure += std::chrono::seconds{1};
    }

    void Avancer(int secondes)
    {
        for (int seconde = 0; seconde < secondes; ++seconde) {
            Battre();
            ASSERT_TRUE(Attendre([&] {
                return !Moteur.TravailEnCours() && !Historique.EcritureEnCours() && !Titrage.EnvoiURL.EnvoiEnCours() &&
                       !Titrage.Diffusion.EnvoiEnCours();
            }));
        }
    }

    /// Returns its id. The first one is the default source.
    int AjouterSource(const TTitreSource& source)
    {
        Titrage.Sources.Ajouter();
        Titrage.Sources.Modifier(static_cast<int>(Titrage.Sources.Liste().size()) - 1, source);
        return Titrage.Sources.Liste().back().IDBase;
    }

    /// Writes the default source's file and gives the engine the two ticks that it needs.
    void Jouer(const QByteArray& titre)
    {
        if (Titrage.Sources.Liste().empty()) AjouterSource({.Nom = "Studio", .Lien = Studio});
        Deposer(Studio, titre);
        Avancer(2);
    }

    void AjouterEmission(const QString& titre, const QString& plageDuLundi)
    {
        Emissions.Ajouter(titre);
        Emissions.Programmer(Emissions.Nombre() - 1, 0, true, plageDuLundi);
    }

    TDateTime Heure = Le("2026-12-21 12:00:00");
    const QString Studio = Dossier.filePath("studio.txt");
    TServiceEmissions Emissions{Contexte};
    TServiceHistorique Historique{Contexte, Emissions};
    TTitrage Titrage{Contexte, Emissions, Historique};
    TMoteurTitrage& Moteur = Titrage.Moteur;
};
