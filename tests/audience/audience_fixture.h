#pragma once

#include "audience/graphs/archives.h"
#include "audience/statistics/statistics.h"
#include "support/support.h"
#include "support/test_station.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

/// The audience services over a new database, loaded and not started.
class TEssaiAudience : public testing::Test, public TStationEssai
{
protected:
    static inline const QString Cle = u"clé des scripts"_s;

    TEssaiAudience()
    {
        Contexte.Radio.CleScripts.Definir(Cle);
        for (TService* service : Contexte.Services)
            service->Charger();
    }

    void Ajouter(const TServeur& serveur)
    {
        Surveillance.AjouterServeur();
        Surveillance.ModifierServeur(static_cast<int>(Surveillance.ListeServeurs().size()) - 1, serveur);
    }

    /// A row of `statistiques`; a negative count stands for the failure state 0, 1 or 2 as -10, -11 or -12.
    void Noter(TDateTime date, int serveur, int auditeurs)
    {
        Base.Execute(u"INSERT INTO statistiques VALUES (?, ?, ?, ?)"_s, date, serveur,
                     auditeurs < 0 ? -auditeurs - 10 : 3, std::max(auditeurs, 0));
    }

    /// Takes records separated by ";" as the answer of a poll of all servers, and waits until it is stored.
    void Recevoir(QByteArray releve, TDateTime date)
    {
        Surveillance.Traitement(Surveillance.ListeServeurs(), releve.replace(';', '\0'), date);
        ASSERT_TRUE(Attendre([this] { return !Surveillance.EnCours(); }));
    }

    static constexpr int Coupe = -10;
    static constexpr int Illisible = -11;
    static constexpr int Inaccessible = -12;

    TServiceAlertes Alertes{Contexte};
    TServiceSurveillance Surveillance{Contexte, Alertes};
    TServiceStatistiques Statistiques{Contexte, Surveillance};
    TServiceCourbes Courbes{Contexte, Surveillance};
    TServiceArchivesAudience Archives{Contexte, Surveillance, Courbes};
};
