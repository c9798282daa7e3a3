#pragma once

#include "advertising/advertising.h"

#include "support/support.h"
#include "support/test_station.h"

/// A station with its advertising services, which each test starts once it has filled the database.
struct TPublicitesEssai : TStationEssai, testing::Test
{
    TPublicites Publicites{Contexte};
    TReglagesPublicites& Reglages = Publicites.Configuration.Reglages;

    void Demarrer()
    {
        for (TService* service : Contexte.Services)
            service->Charger();
        for (TService* service : Contexte.Services)
            service->Demarrer();
    }

    int Annonceur(const QString& nom)
    {
        return int(Base.Inserer("INSERT INTO pub_annonceurs VALUES (NULL, ?, '', '', '', -1)", nom));
    }

    /// Every day and hour, for ever.
    int Campagne(const QString& nom, int annonceur, int quantite = 0, const QString& source = {})
    {
        return int(Base.Inserer("INSERT INTO pub_campagnes VALUES (NULL, ?, ?, ?, -1, 127, 16777215, ?, 0, 0, 4e9, '')",
                                nom, source, annonceur, quantite));
    }

    void Ecran(TDateTime date, const QList<int>& campagnes, int auditeurs = AuditeursNonDiffuse)
    {
        for (int rang = 1; rang <= campagnes.size(); ++rang) {
            Base.Execute("INSERT INTO pub_diffusions (date, date_entree, rang, id_campagne, auditeurs, nom_campagne, "
                         "nom_annonceur) SELECT ?1, ?1, ?2, C.id, ?3, C.nom, IFNULL(A.nom, '') FROM pub_campagnes C "
                         "LEFT JOIN pub_annonceurs A ON A.id = id_annonceur WHERE C.id = ?4",
                         date, rang, auditeurs, campagnes[rang - 1]);
        }
    }

    /// That column of every spot, in order of time and rank, joined by blanks.
    QString Spots(const QString& colonne)
    {
        return Lignes("SELECT " + colonne + " FROM pub_diffusions ORDER BY date, rang").join(' ');
    }

    /// Runs the calculation that is waiting, and waits for its tree.
    [[nodiscard]] bool Calculer()
    {
        Publicites.Plan.Battre(Maintenant() + TServicePlanPublicites::DelaiHabituel);
        return Attendre([this] { return !Publicites.Plan.EnCalcul() && Publicites.Plan.Arbre(); });
    }
};
