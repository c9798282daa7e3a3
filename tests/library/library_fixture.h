#pragma once

#include "library/history/play_history.h"
#include "library/titles/library.h"
#include "shows/schedule/shows.h"

#include "support/support.h"
#include "support/test_station.h"

#include <QCoreApplication>

/// A station with its history and its library, filled by putting titles on air.
struct TBibliothequeEssai : TStationEssai
{
    TServiceEmissions Emissions{Contexte};
    TServiceHistorique Historique{Contexte, Emissions};
    TServiceBibliotheque Bibliotheque{Contexte, Historique};

    /// One title every 100 seconds, straight into the database; an empty one is a separator.
    void Diffuser(const QStringList& titres, TDateTime date = Le("2026-03-02 10:00:00"))
    {
        for (const QString& titre : titres) {
            if (titre.isEmpty())
                AjouterSeparateur(Base, {}, date);
            else
                AjouterHistorique(Base, DecouperTitre(titre), {}, date);
            date += std::chrono::seconds{100};
        }
    }

    void Demarrer()
    {
        Bibliotheque.Charger();
        Bibliotheque.Demarrer();
        Finir();
    }

    void Finir()
    {
        QCoreApplication::processEvents();
        ASSERT_TRUE(Attendre([&] { return !Bibliotheque.Occupee() && !Historique.EcritureEnCours(); }));
    }

    /// "artist|title", then the columns asked for, in alphabetical order.
    QStringList Titres(const QString& colonnes = {})
    {
        return Lignes("SELECT artiste, titre" + (colonnes.isEmpty() ? QString() : ", " + colonnes) +
                      " FROM diffusion_playlist_titres AS T LEFT JOIN diffusion_playlist_artistes AS A"
                      " ON A.id = artiste_id ORDER BY artiste, titre");
    }

    QStringList Artistes() { return Lignes("SELECT artiste FROM diffusion_playlist_artistes ORDER BY 1"); }

    /// "id|time|title", with no title for a separator.
    QStringList Passages()
    {
        return Lignes("SELECT H.id, time(date, 'unixepoch'), titre FROM diffusion_historique AS H"
                      " LEFT JOIN diffusion_playlist_titres AS T ON T.id = titre_id ORDER BY H.id");
    }
};
