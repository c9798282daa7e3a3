/*
 * Checks how the time left in a title's intro is worked out, formatted and shown, using a small
 * seeded library. The fixture loads and starts the services; tests then write titles to text
 * files, wait until the countdown has picked them up, and ask for the time or the background
 * colour at a chosen moment. That moment is passed in, so hours can go by without waiting. Other
 * tests cover clock changes, the floating window and the glide that bounces within a rectangle.
 */
#include "core/time/clock_changes.h"
#include "core/time/dates.h"
#include "shows/schedule/shows.h"
#include "titling/filters/filters.h"
#include "titling/ui/countdown/intro_timing_page.h"

#include "support/support.h"
#include "support/test_station.h"
#include "support/ui/pages.h"

#include <QTest>

using namespace std::chrono_literals;
using enum TTypeInfosTitre;

namespace {

// The order of the members matters: the countdown is built on the shows and the filters, and
// `Reglages` refers into the countdown, so each must come after what it uses.
struct Countdown : testing::Test, TStationEssai
{
    const TDateTime Midi = Le("2026-12-21 12:00:00");
    TServiceEmissions Emissions{Contexte};
    TServiceFiltres Filtres{Contexte};
    TServiceCompteur Compteur{Contexte, Emissions, Filtres};
    TReglagesCompteur& Reglages = Compteur.Reglages;

    Countdown()
    {
        // Soul Man gets an intro of 600 s, long enough to outlast a test, and Hold On one of 7.25
        // s, which the service gives back as 7250 ms.
        Base.ExecuterScript("INSERT INTO diffusion_playlist_artistes (id, artiste) VALUES (1, 'Sam & Dave');"
                            "INSERT INTO diffusion_playlist_titres (id, titre, artiste_id, intro_timing) "
                            "VALUES (1, 'Soul Man', 1, 600), (2, 'Hold On', 1, 7.25)");
        // Loading comes before starting, so that the countdown starts on the rows and settings
        // already in the base.
        for (TService* service : Contexte.Services)
            service->Charger();
        Compteur.Demarrer();
    }

    void Diffuser(int titre, TDateTime date)
    {
        Base.Execute("INSERT INTO diffusion_historique (date, titre_id) VALUES (?, ?)", date, titre);
    }

    // The file is in place before the setting that follows it is switched on. A title that has not
    // begun keeps its whole intro, so 7250 ms means that Hold On was read and found in the
    // library; false means that it was not found in time.
    [[nodiscard]] bool AnnoncerLeSuivant()
    {
        Deposer(Dossier.filePath("next.txt"), "Sam & Dave - Hold On");
        Reglages.FichierProchain.Definir(Dossier.filePath("next.txt"));
        Reglages.ProchainTitre.Definir(true);
        return Attendre([&] { return Compteur.Temps(itNext, Midi) == 7250ms; });
    }
};

} // namespace

TEST_F(Countdown, CountsTheIntroOfTheDecodedAndFilteredTitle)
{
    const QString fichier = Dossier.filePath("current.txt");
    Compteur.SuivreFichierEnCours(fichier);
    Deposer(fichier, "Sam &amp; Dave - Soul Man~4,5");
    ASSERT_TRUE(Attendre([&] { return Compteur.Temps(itOnAir, MaintenantPrecis()) > 0ms; }));
    // The 600 s are over 11 minutes later, and the time stops at zero instead of going negative.
    EXPECT_EQ(FormaterCompteur(Compteur.Temps(itOnAir, MaintenantPrecis() + 11min)), "00.0");

    // With 1200 s the same title, still on air, has about 9 of its 20 minutes left at that moment.
    Compteur.ModifierIntro(1, 1200);
    EXPECT_GT(Compteur.Temps(itOnAir, MaintenantPrecis() + 11min), 0ms);

    // A show's own file takes over only once it holds a title, whose intro has begun by then.
    Deposer(Dossier.filePath("show.txt"), "Sam & Dave - Soul Man");
    Compteur.SuivreFichierEnCours(Dossier.filePath("show.txt"));
    // The title of the first file still has nearly 20 minutes to run, so a reading of ten or less
    // tells that the show's file has taken over.
    ASSERT_TRUE(Attendre([&] { return Compteur.Temps(itOnAir, MaintenantPrecis()) <= 10min; }));
    EXPECT_GT(Compteur.Temps(itOnAir, MaintenantPrecis()), 0ms);

    // The history records a decoded TAB as the space that shows, and the library knows the title by that.
    Deposer(Dossier.filePath("show.txt"), "Sam & Dave - Hold&#9;On");
    EXPECT_TRUE(Attendre([&] {
        const auto reste = Compteur.Temps(itOnAir, MaintenantPrecis());
        // The upper bound rules out Soul Man, which still has minutes left; the lower one rules
        // out a title without an intro.
        return reste > 0ms && reste <= 7250ms;
    }));
    // Tenths are cut, not rounded, and seconds are padded to two digits; past a minute they go on
    // as seconds.
    EXPECT_EQ(FormaterCompteur(9399ms), "09.3");
    EXPECT_EQ(FormaterCompteur(123'456ms), "123.4");
}

TEST(CountdownIntro, RunsInRealTimeOnTheNightsTheClockChanges)
{
    // The readings below are local times, and the first two nights have their clock change in this
    // zone.
    const TFuseauEssai paris{"Europe/Paris"};
    const auto precis = [](const char* date, int millisecondes) {
        return TDateTimePrecis{Le(date)} + std::chrono::milliseconds{millisecondes};
    };
    // A 40 s intro, begun ten seconds before each change, then 8.9 s and 13.9 s later.
    const std::array<const char*, 3> nuits[] = {
        {"2027-03-28 01:59:50", "2027-03-28 01:59:58", "2027-03-28 03:00:03"},
        {"2027-10-31 02:59:50", "2027-10-31 02:59:58", "2027-10-31 02:00:03"},
        {"2027-07-14 02:59:50", "2027-07-14 02:59:58", "2027-07-14 03:00:03"},
    };
    for (const auto& [debut, avant, apres] : nuits) {
        SCOPED_TRACE(debut);
        // 40 - 8.9 = 31.1 and 40 - 13.9 = 26.1 on all three nights, though the clock reads an hour
        // too much in spring, 01:59:50 to 03:00:03, and runs backwards in autumn. The July night
        // has no change and serves as the control.
        EXPECT_EQ(FormaterCompteur(ResteIntro(40s, precis(debut, 0), precis(avant, 900))), "31.1");
        EXPECT_EQ(FormaterCompteur(ResteIntro(40s, precis(debut, 0), precis(apres, 900))), "26.1");
        EXPECT_EQ(ResteIntro(40s, precis(debut, 0), precis(debut, 0) + 41s), 0ms);
    }
    // A clock put back by hand by five seconds.
    EXPECT_EQ(ResteIntro(40s, precis("2027-07-14 12:00:00", 0), precis("2027-07-14 11:59:55", 0)), 35s);
}

TEST_F(Countdown, WarnsOfARecentTitleThenOfARecentArtistAndOnlyWhenAsked)
{
    Diffuser(2, Midi - 2h);
    Diffuser(1, Midi - 1h);
    ASSERT_TRUE(AnnoncerLeSuivant());
    EXPECT_EQ(Compteur.CouleurFond(itNext, Midi), Reglages.CouleurFond.Valeur());

    Reglages.PrevenirTitre.Definir(true);
    Reglages.PrevenirArtiste.Definir(true);
    // Hold On was played three hours before this moment and its artist two hours before: both
    // warnings apply, and the title's wins.
    EXPECT_EQ(Compteur.CouleurFond(itNext, Midi + 1h), Reglages.FondTitre.Valeur());
    // The title's play is now four hours old and no longer counts, but the artist's last one, Soul
    // Man at 11:00, is exactly three hours old and still does. One second more ends it.
    EXPECT_EQ(Compteur.CouleurFond(itNext, Midi + 2h), Reglages.FondArtiste.Valeur());
    EXPECT_EQ(Compteur.CouleurFond(itNext, Midi + 2h + 1s), Reglages.CouleurFond.Valeur());

    // For the title on air, its own play at 11:00 is left out: the title has no earlier one, and
    // the artist's last is Hold On at 10:00, given in UTC.
    const TInfosTitre enCours = ChercherInfosTitre(Base, itOnAir, DecouperTitre(u"Sam & Dave - Soul Man"));
    EXPECT_FALSE(enCours.DernierPassage_Titre);
    EXPECT_EQ(enCours.DernierPassage_Artiste, LocalVersUTC(Midi - 2h));
}

TEST_F(Countdown, ARecentPlayIsCountedInRealTimeAcrossAChangeOfTime)
{
    const TFuseauEssai paris{"Europe/Paris"};
    Reglages.PrevenirTitre.Definir(true);
    Reglages.HeuresTitre.Definir(1);
    Deposer(Dossier.filePath("next.txt"), "");
    Reglages.FichierProchain.Definir(Dossier.filePath("next.txt"));
    Reglages.ProchainTitre.Definir(true);
    // "Hold On" played at the first reading, the clock shows the second; Recul puts it on the second pass of the hour
    // repeated in autumn, as the system clock tells.
    const struct
    {
        const char *Passage, *Maintenant;
        bool Recul, Recent;
    } cas[] = {
        {"2027-03-28 01:40:00", "2027-03-28 03:30:00", false, true},  // 50 real minutes
        {"2027-03-28 01:20:00", "2027-03-28 03:30:00", false, false}, // 70
        {"2027-10-31 02:40:00", "2027-10-31 02:20:00", true, true},   // 40
        {"2027-10-31 01:50:00", "2027-10-31 02:30:00", true, false},  // 100
        {"2027-10-31 02:10:00", "2027-10-31 02:50:00", true, false},  // 100
    };
    for (const auto& [passage, maintenant, recul, recent] : cas) {
        SCOPED_TRACE(passage);
        // A play left from the case before would spoil the next: 02:40 on the first pass is 50
        // minutes before 02:30 on the second, and the fourth case expects no warning.
        Base.Execute("DELETE FROM diffusion_historique");
        Diffuser(2, Le(passage));
        // Emptying the file and waiting for zero makes sure that the announcement below is a new
        // reading, made with this case's history.
        Deposer(Dossier.filePath("next.txt"), "");
        ASSERT_TRUE(Attendre([&] { return Compteur.Temps(itNext, Midi) == 0ms; }));
        ASSERT_TRUE(AnnoncerLeSuivant());
        const TInstants present = InstantsDe(Le(maintenant));
        // A reading that exists once has no second instant, so the first one is used. The reading
        // alone cannot tell the two passes apart; the system clock set here does.
        const qint64 horloge = recul ? present.Second.value_or(present.Premier) : present.Premier;
        Compteur.HorlogeSysteme = [horloge] { return horloge; };
        EXPECT_EQ(Compteur.CouleurFond(itNext, Le(maintenant)),
                  recent ? Reglages.FondTitre.Valeur() : Reglages.CouleurFond.Valeur());
    }
}

TEST_F(Countdown, TheWindowFollowsItsPageAndTheShowsAndStaysOnScreen)
{
    // The stored position lies off the screen on both axes, and must be in the base before the
    // settings are loaded again.
    Base.Execute("INSERT INTO configuration VALUES ('Fiche compteur Left', '99999'), ('Fiche compteur Top', '-50')");
    Compteur.Charger();
    TPageIntroTiming page(Compteur);
    TFicheCompteurs& fiche = page.Fiche();
    Cliquer(page, "IntroTiming_AfficherCheckbox");
    ASSERT_TRUE(AnnoncerLeSuivant());
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_EQ(fiche.size(), QSize(200, 50));
    EXPECT_LT(Reglages.Gauche.Valeur(), 9999);
    EXPECT_EQ(Reglages.Haut.Valeur(), 0);

    QTest::mouseDClick(&fiche, Qt::LeftButton);
    EXPECT_FALSE(fiche.isVisible());
    // After a double click has closed the window, the start of a show reopens it only once the box
    // for shows is ticked.
    Compteur.SuivreEmission(true);
    EXPECT_FALSE(fiche.isVisible());
    Cliquer(page, "IntroTiming_Emissions_MontrerCheckbox");
    Compteur.SuivreEmission(true);
    EXPECT_TRUE(fiche.isVisible());
}

TEST(Glide, BouncesWithinItsLimitsAndComesToRest)
{
    const QRect limites(0, 0, 100, 100);
    TGlissade glissade{{90, 5}, {30, -4}};
    for (int pas = 0; glissade.EnMouvement(); ++pas) {
        // A glide that never came to rest fails here instead of looping for ever. It starts at 90
        // heading right at 30, so it soon meets the right edge, which is 99 for a QRect of width
        // 100.
        ASSERT_LT(pas, 1000);
        glissade.Avancer(limites);
        ASSERT_TRUE(limites.contains(glissade.Position.toPoint()));
    }
}
