/*
 * Checks how breaks are filled with spots, from the layout of a single break up to the service
 * that plans the coming days. The first two tests call functions without a database. Those built
 * on Plan store campaigns and breaks, run the calculation directly with a seeded generator or
 * through the started service, and read the table back with SQL. Dates are stored as clock
 * readings in seconds, so the queries get hours and days by plain division.
 */
#include "advertising/plan/calculation.h"
#include "advertising/plan/pattern.h"
#include "core/database/configuration.h"

#include "advertising_fixture.h"

#include <QRandomGenerator>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

struct Plan : TPublicitesEssai
{
    const TDateTime Lundi = Le("2030-01-07");
    // A day is asked for by giving it as both start and end, and Moment lies an hour before it, so
    // the whole Monday is still to come. Three minutes an hour make 72 breaks.
    TDemandeCalculPublicites Demande{.Requete = {{}, MasqueTousLesJours, {{Lundi, Lundi}}},
                                     .Maximum = 5,
                                     .Autopromos = 3,
                                     .ListeMinutes = {0, 20, 40},
                                     .NbJours = 7,
                                     .Moment = Lundi - 1h};

    void Planifier(quint32 graine = 1)
    {
        QRandomGenerator hasard{graine};
        CalculerPublicites(Base, Demande, hasard);
    }
    qint64 Compter(const QString& source) { return *Base.Entier("SELECT COUNT(*) FROM " + source); }
};

} // namespace

TEST(Pattern, SelfPromotionsAreSpreadEvenly)
{
    const std::tuple<int, int, const char*> cas[] = {
        {5, 1, "PPAPP"},       {4, 1, "PAPP"},    {2, 1, "AP"},  {3, 5, "AAA"},
        {10, 2, "PPPAPPAPPP"}, {7, 3, "PAPAPAP"}, {3, 3, "AAA"}, {0, 0, ""}};
    for (const auto& [spots, autopromos, schema] : cas)
        EXPECT_EQ(SchemaEcran(spots, autopromos), schema);
    EXPECT_EQ(SchemaEcran(3, 1, {true, true, true}), "IPAPF");
    EXPECT_EQ(SchemaEcran(0, 0, {true, true, true}), "L");
    EXPECT_EQ(SchemaEcranRepartition(8, 3), "PPAPPAPP");

    // Entry n is the number of self-promotions that go with n adverts. With one for every 3 and a
    // maximum of 8, six adverts take two, which makes 8, and the table ends there. With 20 and 20,
    // the twentieth advert fills the last place, so its entry stays 0.
    EXPECT_EQ(RepartirAutopromos(3, 8), (QList{0, 0, 0, 1, 1, 1, 2}));
    EXPECT_EQ(RepartirAutopromos(1, 6), (QList{0, 1, 2, 3}));
    EXPECT_EQ(RepartirAutopromos(20, 20), QList<int>(21, 0));
    EXPECT_EQ(RepartirAutopromos(3, 0), QList{0});
}

TEST(Request, PeriodsMergeOnlyWhenTheyShareASecond)
{
    THoraires horaires;
    // Returns whether the period added anything. It is first cut to the full minute after 10:00:30
    // and to the end of the third day after the 31st, so the request from 2000 to 2040 becomes
    // 10:01:00 to 3 January 23:59:59.
    const auto demander = [&](const char* debut, const char* fin) {
        return FusionnerHoraire(horaires, BornerHoraire({Le(debut), Le(fin)}, Le("2029-12-31 10:00:30"), 3));
    };
    EXPECT_FALSE(demander("2029-12-30", "2029-12-30"));
    EXPECT_TRUE(demander("2030-01-02", "2030-01-02"));
    EXPECT_TRUE(demander("2030-01-01", "2030-01-01"));
    EXPECT_EQ(horaires.size(), 2);
    EXPECT_TRUE(demander("2030-01-01 12:00:00", "2030-01-02 12:00:00"));
    EXPECT_FALSE(demander("2030-01-02", "2030-01-02"));
    EXPECT_TRUE(demander("2000-01-01", "2040-01-01"));
    EXPECT_EQ(horaires, (THoraires{{Le("2029-12-31 10:01:00"), Le("2030-01-03 23:59:59")}}));

    EXPECT_EQ(HorairesVersTexte(TexteVersHoraires("100*200|300*400|12*5|7*9|")), "100*200|300*400|");
    EXPECT_EQ(TexteVersHoraires("-2*10|7*9|20*30").size(), 2);
}

TEST_F(Plan, ItsRulesHoldWhateverTheDraw)
{
    Base.Execute("INSERT INTO emissions VALUES (1, 'Direct', '1*600$719|', 0, 0, '', '', 0, '', '', 0, -1, -1)");
    const int annonceur = Annonceur("Garage");
    for (int i = 0; i < 12; ++i)
        Campagne(QString::number(i), i < 3 ? 0 : annonceur);
    Base.ExecuterScript("CREATE VIEW spots AS SELECT *, date / 3600 % 24 AS heure FROM pub_diffusions "
                        "JOIN pub_campagnes C ON C.id = id_campagne");

    for (quint32 graine = 0; graine < 60; ++graine) {
        SCOPED_TRACE(graine);
        QRandomGenerator hasard{graine};
        Demande.Maximum = hasard.bounded(9);
        Demande.Autopromos = hasard.bounded(1, 5);
        for (int id = 4; id <= 12; ++id) {
            Base.Execute(
                "UPDATE pub_campagnes SET diffusion_quantite = ?, diffusion_heures = ?, degre = ? WHERE id = ?",
                hasard.bounded(40), hasard.bounded(1 << 24), hasard.bounded(3), id);
        }
        Planifier(graine);

        // Bit h of diffusion_heures allows hour h. In SQLite NOT binds more loosely than >> and &,
        // so it negates the extracted bit.
        EXPECT_EQ(Compter("spots WHERE heure IN (10, 11) OR NOT diffusion_heures >> heure & 1"), 0);
        // A campaign that gets fewer spots than it asks for carries a 1 in erreur on each of them.
        // With 7 spots out of 10 the sum must be 7, with 10 out of 10 it must be 0.
        EXPECT_EQ(Compter("(SELECT 1 FROM spots WHERE id_annonceur GROUP BY id_campagne HAVING COUNT(*) > "
                          "diffusion_quantite OR SUM(erreur) <> COUNT(*) * (COUNT(*) < diffusion_quantite))"),
                  0);
        EXPECT_EQ(Compter("spots a JOIN spots b USING (date) WHERE a.rang < b.rang "
                          "AND (a.degre > b.degre OR a.id_campagne = b.id_campagne)"),
                  0);

        const QList<int> table = RepartirAutopromos(Demande.Autopromos, Demande.Maximum);
        for (auto ecran = Base.Prepare("SELECT SUM(id_annonceur > 0), COUNT(*), MAX(rang) FROM spots GROUP BY date");
             ecran.Step();) {
            const int publicites = ecran.Column_Int(0);
            ASSERT_LT(publicites, table.size());
            EXPECT_LE(ecran.Column_Int(1), Demande.Maximum);
            EXPECT_EQ(ecran.Column_Int(1), ecran.Column_Int(2));
            // A break without adverts holds a single self-promotion. Otherwise the table decides,
            // up to 3, since there are three such campaigns and none may repeat: with one per
            // advert and a maximum of 8, four adverts would call for 4 and get 3.
            EXPECT_EQ(ecran.Column_Int(1) - publicites, publicites == 0 ? 1 : std::min(table[publicites], 3));
        }
    }
}

TEST_F(Plan, SpotsAreSpreadOverTheHoursAndSelfPromotionsTakeTurns)
{
    Campagne("Soldes", Annonceur("Garage"), 3);
    Base.Execute("UPDATE pub_campagnes SET diffusion_heures = 3 << 8");
    for (const char* nom : {"A", "B", "C"})
        Campagne(nom, 0);
    for (quint32 graine = 0; graine < 20; ++graine) {
        Planifier(graine);
        // All three spots would fit into the three breaks of one hour, so 1 and 2 show that they
        // were spread over both.
        EXPECT_EQ(
            Lignes("SELECT COUNT(*) AS n FROM pub_diffusions WHERE id_campagne = 1 GROUP BY date / 3600 ORDER BY n"),
            (QStringList{"1", "2"}));
        EXPECT_EQ(Compter("(SELECT 1 FROM pub_diffusions WHERE id_campagne > 1 GROUP BY date / 3600, id_campagne "
                          "HAVING COUNT(*) > 1)"),
                  0);
    }
}

TEST_F(Plan, AFullBreakCarriesItsWarningsAndItsPattern)
{
    const int annonceur = Annonceur("Garage");
    for (int i = 0; i < 5; ++i)
        Campagne(QString::number(i), annonceur, 1);
    Base.Execute("UPDATE pub_campagnes SET diffusion_heures = 1");
    Demande.ListeMinutes = {30};
    Planifier();
    // Each campaign gets the one spot it asks for, so the value concerns the break as a whole, and
    // its first spot alone carries it.
    EXPECT_EQ(Spots("erreur"), "6 0 0 0 0");

    Base.Execute("UPDATE pub_campagnes SET id_annonceur = 0 WHERE id = 1");
    Planifier();
    EXPECT_EQ(Spots("IIF(nom_annonceur = '', 'A', 'P')"), "P P A P P");
}

TEST_F(Plan, TodayCountsWhatWentOnAirAndKeepsThePreparedBreakAndOtherWeekdays)
{
    const int campagne = Campagne("Soldes", Annonceur("Garage"), 5);
    Ecran(Lundi + 8h, {campagne}, 10);
    Ecran(Lundi + 9h, {campagne});
    Ecran(Lundi + 10h + 20min, {campagne});
    Ecran(Lundi + days{1} + 7min, {campagne});
    Demande.Requete = {{}, 1, {{Lundi, Lundi + days{1}}}};
    Demande.Moment = Lundi + 10h + 18min + 30s;
    Demande.EcranPrepare = Lundi + 10h + 20min;
    Planifier();
    // The four spots put in by the test have equal dates, a calculated one is dated later than its
    // entry. Of the 5 asked for, the aired one of 8:00 and the prepared one of 10:20 count, which
    // leaves 3 to plan. The missed one of 9:00 stays without counting.
    EXPECT_EQ(Compter("pub_diffusions WHERE date = date_entree"), 4);
    EXPECT_EQ(Compter("pub_diffusions WHERE date > date_entree"), 3);
    EXPECT_EQ(Compter("pub_diffusions"), 7);
}

TEST_F(Plan, TheDayOfAChangeOfTimeHasABreakForEachMinuteThatTheClockShows)
{
    const TFuseauEssai paris{"Europe/Paris"};
    const int campagne = Campagne("Soldes", Annonceur("Garage"));
    Demande.ListeMinutes = {15, 45};
    // The day, and its breaks: the campaign asks for one spot in each, which it gets only if none is wasted.
    const std::pair<const char*, int> jours[] = {{"2027-03-28", 46}, {"2027-10-31", 48}};
    for (const auto& [date, ecrans] : jours) {
        const TDateTime jour = Le(date);
        Base.Execute("UPDATE pub_campagnes SET diffusion_quantite = ? WHERE id = ?", ecrans, campagne);
        Demande.Requete = {{}, MasqueTousLesJours, {{jour, jour}}};
        Demande.Moment = jour - 1h;
        Planifier();
        const QString duJour = u"pub_diffusions WHERE date / 86400 = %1"_s.arg(DateVersUnix(jour) / 86400);
        // Rows of rank 0 hold a warning in place of a spot and are left out. In spring the hour
        // from 2:00 is missing, 23 * 2 = 46; in autumn it counts once although the clock shows it
        // twice, 24 * 2 = 48.
        EXPECT_EQ(Compter(duJour + " AND rang > 0"), ecrans) << date;
        EXPECT_EQ(Compter(duJour + " AND erreur <> 0"), 0) << date;
        EXPECT_EQ(Compter(duJour + " AND date % 86400 / 3600 = 2"), ecrans == 48 ? 2 : 0) << date;
    }
}

TEST_F(Plan, WhatHasAiredOutlivesAClockPutBack)
{
    const int campagne = Campagne("Soldes", Annonceur("Garage"), 3);
    Base.Execute("UPDATE pub_campagnes SET diffusion_heures = 1 << 2");
    Ecran(Lundi + 2h + 20min, {campagne}, 10);
    Ecran(Lundi + 2h + 40min, {campagne}, 11);
    Demande.ListeMinutes = {10, 20, 30, 40};
    // The clock now reads earlier than two breaks that have aired. Both count towards the 3 spots,
    // and as 2:10 is past, 2:30 is the one place left for the third.
    Demande.Moment = Lundi + 2h + 15min;
    Planifier();
    SupprimerSpotsProgrammes(Base, {{Lundi + 2h + 20min, campagne}}, {0}, Demande.Moment);
    EXPECT_EQ(Spots("auditeurs"), "10 -2 11");
}

TEST_F(Plan, ABreakThatNeverAiredOutlivesAStartInTheHistory)
{
    const int campagne = Campagne("Soldes", Annonceur("Garage"), 2);
    const TDateTime hier = DebutJour(Maintenant()) - days{1};
    Ecran(hier + 9h, {campagne});
    Ecran(hier + 10h, {campagne}, 12);
    Demarrer();
    EXPECT_EQ(Spots("auditeurs"), "-2 12");
    ASSERT_TRUE(Attendre([&] { return Publicites.Historique.Arbre() != nullptr; }));
    const TPublicitePlanningItem& jour = Publicites.Historique.Arbre()->Enfants.rbegin()[1];
    ASSERT_EQ(jour.Enfants.size(), 2);
    EXPECT_EQ(jour.Enfants[0].LibelleAuditeurs(), "Erreur inconnue");
    EXPECT_EQ(jour.Enfants[1].LibelleAuditeurs(), "12");
}

TEST_F(Plan, AStartPlansTheMissedDaysAndMidnightPlansOneMore)
{
    EcrireConfiguration(Base, "Publicités Minutes", "00");
    const int campagne = Campagne("Soldes", Annonceur("Garage"), 2);
    const TDateTime jour = DebutJour(Maintenant());
    Ecran(jour - 1h, {campagne});
    Ecran(jour + days{4} + 7min, {campagne});
    Demarrer();
    ASSERT_TRUE(Calculer());
    // Yesterday's break never aired, and stays as history.
    const QString jours = QString("(date - %1 + 86400) / 86400 - 1").arg(DateVersUnix(jour));
    // The division drops fractions towards zero, so a day is added before it and taken off after:
    // 23:00 yesterday gives (-3600 + 86400) / 86400 - 1 = -1, where -3600 / 86400 would give 0.
    // Planning carries on after day 4, the last that has a spot.
    EXPECT_EQ(Spots(jours), "-1 4 5 5 6 6 7 7");

    Publicites.Plan.Battre(jour + days{1} + 5min);
    Publicites.Plan.Battre(jour + days{1} + 6min);
    ASSERT_TRUE(Attendre([&] { return !Publicites.Plan.EnCalcul(); }));
    EXPECT_EQ(Spots(jours), "-1 4 5 5 6 6 7 7 8 8");

    Reglages.Jours.Definir(5);
    EXPECT_TRUE(Attendre([&] { return Spots(jours) == "-1 4 5 5"; }));
}

TEST_F(Plan, AFailedCalculationKeepsTheOldPlanAndItsRequestAndSaysSo)
{
    Ecran(Maintenant() + days{1}, {Campagne("Soldes", Annonceur("Garage"), 2)});
    Demarrer();
    // The trigger lets a few inserts through before it fails, so the calculation stops halfway and
    // has to be undone as a whole.
    Base.ExecuterScript(
        "CREATE TRIGGER panne BEFORE INSERT ON pub_diffusions WHEN (SELECT COUNT(*) FROM pub_diffusions) > 5 "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    Publicites.Configuration.AjouterMinute(0);
    ASSERT_TRUE(Calculer());
    EXPECT_EQ(Spots("date = date_entree"), "1");
    EXPECT_TRUE(Publicites.Plan.Erreur().contains("disk full"));
    EXPECT_TRUE(LireRequetePublicites(Base));

    Base.Execute("DROP TRIGGER panne");
    // The request passed here is empty: the days come from the one that the failed calculation
    // left stored.
    Publicites.Plan.ProgrammerCalculPublicites({{}, {}});
    ASSERT_TRUE(Calculer());
    EXPECT_GE(Compter("pub_diffusions"), 14);
    EXPECT_EQ(Publicites.Plan.Erreur(), "");
    EXPECT_EQ(Compter("pub_requete"), 0);
}

TEST_F(Plan, EditedBreaksKeepTheirRanksAndWarningsStraight)
{
    const int annonceur = Annonceur("Garage");
    for (const char* nom : {"a", "b", "c", "d", "e"})
        Campagne(nom, annonceur);
    const int promo = Campagne("P", 0);
    Ecran(Lundi, {1, 2, promo, 3, 4, 5});
    const auto supprimer = [&](const QList<int>& campagnes) {
        QList<TCleSpot> spots;
        for (const int campagne : campagnes)
            spots.append({Lundi, campagne});
        SupprimerSpotsProgrammes(Base, spots, RepartirAutopromos(3, 5), Lundi);
        return Spots("rang || IFNULL(nom_campagne, '!' || erreur)");
    };
    DeplacerSpot(Base, {Lundi, 5}, -1);
    DeplacerSpot(Base, {Lundi, 1}, -1);
    // Three adverts call for one self-promotion and none is left, so a row of rank 0 carries the
    // warning. Two adverts call for none, so the next deletion takes the warning away, and the
    // last one leaves no row at all.
    EXPECT_EQ(supprimer({1, promo, 3}), "0!2 1b 2e 3d");
    EXPECT_EQ(supprimer({5}), "1b 2d");
    EXPECT_EQ(supprimer({2, 4}), "");
}

TEST_F(Plan, ACampaignAsksOnlyForTheDaysThatItsChangeTouches)
{
    Campagne("Soldes", Annonceur("Garage"), 2);
    Demarrer();
    // Returns the weekdays that a saved change asks to plan again, or 0 if it starts no
    // calculation. The stored request is read before Calculer, since a calculation that succeeds
    // removes it.
    const auto joursDemandes = [&](const std::function<void(TCampagne&)>& changer) {
        TCampagne campagne = Publicites.Campagnes.Campagnes().front();
        changer(campagne);
        Publicites.Campagnes.ModifierCampagne(campagne);
        Publicites.Campagnes.Enregistrer();
        if (!Publicites.Plan.EnCalcul()) return 0;
        EXPECT_TRUE(Attendre([&] { return LireRequetePublicites(Base).has_value(); }));
        const int jours = LireRequetePublicites(Base)->JoursSemaine;
        EXPECT_TRUE(Calculer());
        return jours;
    };
    // The calls build on each other: taking bits 5 and 6 away asks for those two days,
    // deactivating asks for the five that were left, and a new degree on the inactive campaign
    // asks for nothing.
    EXPECT_EQ(joursDemandes([](TCampagne& c) { c.Commentaire = "x"; }), 0);
    EXPECT_EQ(joursDemandes([](TCampagne& c) { c.Diffusion_Jours = 0b0011111; }), 0b1100000);
    EXPECT_EQ(joursDemandes([](TCampagne& c) { c.Actif = false; }), 0b0011111);
    EXPECT_EQ(joursDemandes([](TCampagne& c) { c.Degre = 4; }), 0);
}
