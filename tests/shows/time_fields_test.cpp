/*
 * Types times into the download and podcast pages as a user would, by clicking inside a time field
 * and pressing digits, then checks what the services hold. The two pages share one station and one
 * alert service. The list entries are confirmed with a button, whereas the default time for manual
 * podcasts is stored as it is typed.
 */
#include "shows/ui/downloads_page.h"
#include "shows/ui/podcast_page.h"

#include "support/test_station.h"
#include "support/ui/pages.h"

using namespace Qt::StringLiterals;

namespace {

struct TimeFields : testing::Test, TStationEssai
{
    TServiceAlertes Alertes{Contexte};
    TServiceTelechargements Telechargements{Contexte, Alertes};
    TServicePodcasts Podcasts{Contexte, Alertes};
    TUtilisateur Utilisateur;

    TimeFields()
    {
        Telechargements.Charger();
        Podcasts.Charger();
    }
};

} // namespace

TEST_F(TimeFields, TakeTheHoursAndMinutesTypedAfterAClickAndSaveThem)
{
    TPageTelechargements telechargements(Telechargements);
    telechargements.show();
    Telechargements.Ajouter({2026, 12, 1});
    Telechargements.Modifier(0, {.URLBase = u"http://127.0.0.1/news.mp3"_s, .Heure = 10 * 60 + 9});
    Trouver<TEditeurListe>(telechargements, "Telechargements_Editeur")->Recharger(0);
    // The field starts at 10:09. A click at character 1 selects the hours and one at character 4
    // the minutes, so the result is 06:30, or 390.
    CliquerEtTaper(telechargements, "Telechargements_Heure", 1, "06");
    CliquerEtTaper(telechargements, "Telechargements_Heure", 4, "30");
    Cliquer(telechargements, "Telechargements_Valider");
    EXPECT_EQ(Telechargements.Liste()[0].Heure, 6 * 60 + 30);

    TPagePodcast podcasts(Podcasts);
    podcasts.show();
    const QString fichier = Dossier.filePath("news.mp3");
    Deposer(fichier, "ID3");
    Utilisateur.Choisira(fichier);
    Cliquer(podcasts, "Upload_Ajouter");
    CliquerEtTaper(podcasts, "Upload_OptionsProgrammationHeure", 1, "07:15");
    Cliquer(podcasts, "Upload_Options1Valider");
    EXPECT_EQ(HeureDe(Podcasts.Liste()[0].Date).toString(), u"07:15:00"_s);

    Cliquer(podcasts, "PodcastManuelDefaut_Option2");
    // Minutes first, then hours: typing in one part must leave the other as it was.
    CliquerEtTaper(podcasts, "PodcastManuelDefaut_Option2_Heure", 5, "45");
    CliquerEtTaper(podcasts, "PodcastManuelDefaut_Option2_Heure", 0, "06");
    EXPECT_EQ(HeureDe(Podcasts.Reglages.Manuels.Heure.Valeur()).toString(), u"06:45:00"_s);
}
