/*
 * Checks what is made of the stored polls: period figures, the state journal, the purges and the
 * rows of the grid, including on the nights when the clock changes. Noter supplies polls, and the
 * functions under test read them back from the database. Calculer works in the background and
 * leaves its result or an error in Bilan, so the tests wait for it to end before reading figures,
 * except where they stop it on purpose. Most results are compared as text, one string per row of
 * cells.
 */
#include "audience_fixture.h"

#include "audience/statistics/grid_rows.h"
#include "audience/statistics/state_journal.h"

#include <QRegularExpression>
#include <QSignalSpy>

using enum OperationAudience;
using testing::ElementsAre;

namespace {

constexpr TDateTime Midi = std::chrono::local_days{2026y / 5 / 1} + 12h;

class Statistics : public TEssaiAudience
{
protected:
    /// Five polls ten minutes apart, the last one on the next day. Server 9 has been deleted.
    Statistics()
    {
        Ajouter({.Pseudo = u"Paris"_s, .IPPort = u"a:8000"_s});
        Ajouter({.IPPort = u"b:8000"_s});
        // One line per poll, with a column for each of the servers 1, 2 and 9. A cell is either a
        // number of listeners or the state of an incident. The 500 of server 9 is far above the
        // other counts, so any total that took it in would show it.
        const int releves[][3] = {
            {10, Inaccessible, 500}, {13, Illisible, 500}, {Coupe, 20, 500}, {15, 5, Coupe}, {Inaccessible, 3, 500}};
        for (int rang = 0; rang < 5; ++rang)
            for (int serveur = 0; serveur < 3; ++serveur)
                Noter(Midi + (rang < 4 ? rang * 10min : 24h), std::array{1, 2, 9}[serveur], releves[rang][serveur]);
    }
};

// Joins the cells of each row with a bar, so that a whole grid can be compared at a glance and an
// empty cell shows as two bars in a row.
QStringList Textes(const TLignesAudience& lignes)
{
    QStringList textes;
    for (const TLigneAudience& ligne : lignes) {
        QStringList cellules;
        for (const TCelluleAudience& cellule : ligne.Cellules)
            cellules << cellule.Texte;
        textes << cellules.join(u'|');
    }
    return textes;
}

TEST_F(Statistics, PeriodFiguresCountTheAnsweredPollsOfExistingServers)
{
    const TBilanAudience bilan = CalculerBilanAudience(Base, std::nullopt, Midi + 48h);
    // Incidents are left out: Paris has 10, 13 and 15, a sum of 38 shown as 12 on average. The
    // total is taken per poll over both servers: 10, 13, 20, 20 and 3, which make 66 over five
    // polls, hence 13.
    EXPECT_THAT(Textes(LignesCumul(Surveillance.ListeServeurs(), true, bilan)),
                ElementsAre("Paris|10|12|15", "b:8000|3|9|20", "Total|3|13|20"));
    // The highest total, 20, is reached at 12:20 and again at 12:30; the later poll is the one
    // named. With no start given, the period begins at the first stored poll.
    EXPECT_EQ(ResumeBilan(bilan), "Statistiques du 01/05/2026 au 03/05/2026.\nRecord atteint le 01/05/2026 (12:30).");

    const TBilanAudience vide = CalculerBilanAudience(Base, Midi - 2h, Midi - 1h);
    // A period without polls still has an entry for the server, with default figures.
    EXPECT_EQ(vide.Serveurs.at(1), TStatGlobal{});
    EXPECT_EQ(ResumeBilan(vide), QString());

    // The two counts add up to 4,000,000,000, more than a signed 32-bit integer holds. The polls
    // lie exactly on the end of the period, so the end is included.
    for (const int serveur : {1, 2})
        Noter(Midi - 1h, serveur, 2'000'000'000);
    EXPECT_EQ(CalculerBilanAudience(Base, Midi - 2h, Midi - 1h).Total.Moyenne, 4'000'000'000);
}

TEST_F(Statistics, AStoppedComputationHandsOverWhatItHasButNoTotal)
{
    EXPECT_THAT(Textes(LignesCumul(Surveillance.ListeServeurs(), true, std::nullopt)),
                ElementsAre("Paris|||", "b:8000|||", "Total|0|0|0"));

    Statistiques.Calculer(PeriodeStatistiques::Globales, Midi + 48h);
    Statistiques.StopperCalcul();
    // An error also ends the wait, so a failure is reported with its text by the next check
    // instead of as a timeout.
    ASSERT_TRUE(Attendre([&] { return Statistiques.Bilan().Valeur || !Statistiques.Bilan().Erreur.isEmpty(); }));
    ASSERT_TRUE(Statistiques.Bilan()) << Statistiques.Bilan().Erreur.toStdString();
    EXPECT_EQ(Statistiques.Bilan()->Total, TStatGlobal{});
    EXPECT_EQ(ResumeBilan(*Statistiques.Bilan()), QString());
    EXPECT_THAT(Textes(LignesCumul(Surveillance.ListeServeurs(), true, *Statistiques.Bilan())).last(), "Total|0|0|0");
}

TEST_F(Statistics, AStopAfterTheComputationHasEndedKeepsItsFigures)
{
    Statistiques.Calculer(PeriodeStatistiques::Globales, Midi + 48h);
    ASSERT_TRUE(Attendre([&] { return !Statistiques.CalculEnCours(); }));
    Statistiques.StopperCalcul();
    ASSERT_TRUE(Statistiques.Bilan()) << Statistiques.Bilan().Erreur.toStdString();
    EXPECT_THAT(Textes(LignesCumul(Surveillance.ListeServeurs(), true, *Statistiques.Bilan())),
                ElementsAre("Paris|10|12|15", "b:8000|3|9|20", "Total|3|13|20"));
    EXPECT_EQ(ResumeBilan(*Statistiques.Bilan()),
              "Statistiques du 01/05/2026 au 03/05/2026.\nRecord atteint le 01/05/2026 (12:30).");
}

// Feeds the accumulator by hand, which gives a computation stopped at a known point without
// depending on timing.
TEST_F(Statistics, AComputationStoppedHalfWayGivesNoFigureOfPartOfThePeriod)
{
    TCumulAudience cumul(Midi, Midi + 1h, {1, 2});
    for (const auto& [minutes, serveur, auditeurs] : {std::tuple{0, 1, 10}, {0, 9, 50}, {10, 1, 13}, {20, 2, 20}})
        cumul.Noter(Midi + minutes * 1min, serveur, auditeurs);

    // False stands for a computation that did not reach its end. Figures of the polls seen so far
    // would look like those of the whole period, so none is given.
    const TBilanAudience arrete = cumul.Bilan(false);
    EXPECT_THAT(Textes(LignesCumul(Surveillance.ListeServeurs(), true, arrete)),
                ElementsAre("Paris|||", "b:8000|||", "Total|0|0|0"));
    EXPECT_EQ(ResumeBilan(arrete), QString());
    // The same accumulator can still be asked for its complete figures. Paris has 10 and 13, shown
    // as 11 on average, and the polls 10, 13 and 20 give 14 for the total. The 50 of server 9 is
    // ignored because only ids 1 and 2 were announced.
    EXPECT_THAT(Textes(LignesCumul(Surveillance.ListeServeurs(), true, cumul.Bilan(true))),
                ElementsAre("Paris|10|11|13", "b:8000|20|20|20", "Total|10|14|20"));
    EXPECT_EQ(ResumeBilan(cumul.Bilan(true)),
              "Statistiques du 01/05/2026 au 01/05/2026.\nRecord atteint le 01/05/2026 (12:20).");
}

TEST_F(Statistics, AStoppedRecomputeKeepsTheFiguresOfItsPeriodOnly)
{
    Statistiques.Calculer(PeriodeStatistiques::Globales, Midi + 48h);
    ASSERT_TRUE(Attendre([&] { return !Statistiques.CalculEnCours(); }));
    // Added after the first computation: a 90 in the grid would show that the stopped one let its
    // own figures through.
    Noter(Midi + 25h, 1, 90);

    const auto arreter = [&](PeriodeStatistiques periode) {
        // Must exist before the computation starts, so that no signal is missed.
        QSignalSpy remise(&Statistiques, &TServiceStatistiques::BilanChange);
        Statistiques.Calculer(periode, Midi + 48h);
        Statistiques.StopperCalcul();
        // Stopping takes effect at once for the caller, although the result is handed over later
        // through the signal.
        EXPECT_FALSE(Statistiques.CalculEnCours());
        const QStringList aussitot =
            Textes(LignesCumul(Surveillance.ListeServeurs(), true, Statistiques.Bilan().Valeur));
        EXPECT_TRUE(remise.wait()) << "the stopped computation hands nothing over";
        // The late hand-over must not change what the grid showed right after the stop.
        EXPECT_EQ(Textes(LignesCumul(Surveillance.ListeServeurs(), true, Statistiques.Bilan().Valeur)), aussitot);
        EXPECT_EQ(Statistiques.Bilan() ? ResumeBilan(*Statistiques.Bilan()) : u"?"_s, QString());
        return aussitot;
    };
    // Must come before the weekly one: the figures kept are those of the earlier full computation,
    // which covers this same period. A change of period drops them.
    EXPECT_THAT(arreter(PeriodeStatistiques::Globales), ElementsAre("Paris|10|12|15", "b:8000|3|9|20", "Total|0|0|0"));
    EXPECT_THAT(arreter(PeriodeStatistiques::Semaine), ElementsAre("Paris|||", "b:8000|||", "Total|0|0|0"));
}

TEST_F(Statistics, TheJournalTellsEachIncidentFromItsFirstPollToTheNextState)
{
    const auto journal = [&](const TSelectionAudience& selection) {
        return RedigerJournalEtats(Base, selection, Midi + 48h).replace(u"\r\n"_s, u"\n"_s).toStdString();
    };
    // An incident lasts until the first poll with another state, so the unreachable spell ends at
    // 12:10, where the unreadable one begins. The selection stops at the end of 1 May, which
    // leaves out the poll of the next day. The double space stands where the name of this unnamed
    // server would be.
    EXPECT_EQ(journal({.IDServeur = 2, .Debut = Midi, .Fin = FinJour(Midi)}), R"(** Log du 03/05/2026 - 12:00:00 **
----------------------------------

Journal du serveur :  (b:8000)
------------------------------

Premier enregistrement : 01/05/2026 - 12:00:00

Etat  : Inaccessible
Début : 01/05/2026 - 12:00:00
Fin   : 01/05/2026 - 12:10:00
Durée : 10' 00"

Etat  : Illisible
Début : 01/05/2026 - 12:10:00
Fin   : 01/05/2026 - 12:20:00
Durée : 10' 00"

Total : 20' 00"
Dernier enregistrement : 01/05/2026 - 12:30:00
----------------------------------------------
)");
    // Three incidents of ten minutes make 30. The one Paris has on 2 May has no later poll to end
    // it and adds nothing, and the cut of deleted server 9, which lasts until the next day, is not
    // counted.
    EXPECT_THAT(journal({}), testing::AllOf(testing::HasSubstr("Serveur : b:8000\nEtat  : Illisible"),
                                            testing::HasSubstr("Paris\nEtat  : Inaccessible\nDébut : 02/05/2026"),
                                            testing::HasSubstr("Total : 30' 00\"")));
    EXPECT_THAT(journal({.Debut = Midi - 2h, .Fin = Midi - 1h}), testing::EndsWith("-\n\nAucun incident\n\n"));
}

/// The two nights on which the clock changes, each polled in the order in which it aired.
class ChangeOfTime : public TEssaiAudience
{
protected:
    // The time zone member is already in place when this body runs, although it is declared last:
    // members are built before the body of the constructor.
    ChangeOfTime() { Ajouter({.Pseudo = u"Paris"_s, .IPPort = u"a:8000"_s}); }

    /// Rows of one server, in airing order: a reading and its listeners (Noter).
    void Diffuser(const std::vector<std::pair<const char*, int>>& releves, int serveur = 1)
    {
        for (const auto& [date, auditeurs] : releves)
            Noter(Le(date), serveur, auditeurs);
    }

    TFuseauEssai Paris{"Europe/Paris"};
};

TEST_F(ChangeOfTime, TheJournalTellsIncidentsInAiringOrderAndForWhatTheyLasted)
{
    const struct
    {
        const char* Jour;
        // In spring, 01:55 to 03:05 is ten real minutes, not seventy. In autumn, 02:50 in the
        // first pass to 02:10 in the second is twenty, though the end reads earlier than the
        // start. Taken by clock reading, the repeated hour would be shuffled and the single cut
        // broken up.
        std::vector<std::pair<const char*, int>> Releves;
        const char* Fin;
    } nuits[] = {
        {"2027-03-28",
         {{"2027-03-28 01:50:00", 5},
          {"2027-03-28 01:55:00", Coupe},
          {"2027-03-28 03:00:00", Coupe},
          {"2027-03-28 03:05:00", 5}},
         R"(Etat  : Coupé
Début : 28/03/2027 - 01:55:00
Fin   : 28/03/2027 - 03:05:00
Durée : 10' 00"

Total : 10' 00"
Dernier enregistrement : 28/03/2027 - 03:05:00
)"},
        {"2027-10-31",
         {{"2027-10-31 02:45:00", 5},
          {"2027-10-31 02:50:00", Coupe},
          {"2027-10-31 02:55:00", Coupe},
          {"2027-10-31 02:00:00", Coupe},
          {"2027-10-31 02:05:00", Coupe},
          {"2027-10-31 02:10:00", 5},
          {"2027-10-31 02:50:00", 5}},
         R"(Etat  : Coupé
Début : 31/10/2027 - 02:50:00
Fin   : 31/10/2027 - 02:10:00
Durée : 20' 00"

Total : 20' 00"
Dernier enregistrement : 31/10/2027 - 02:50:00
)"},
    };
    for (const auto& [jour, releves, fin] : nuits) {
        Base.Execute(u"DELETE FROM statistiques"_s);
        Diffuser(releves);
        const QString journal =
            RedigerJournalEtats(Base, {.IDServeur = 1, .Debut = Le(jour), .Fin = FinJour(Le(jour))}, Le(jour) + 24h)
                .replace(u"\r\n"_s, u"\n"_s);
        // The closing rule has 46 dashes, the length of the line that names the last record.
        EXPECT_THAT(journal.toStdString(), testing::EndsWith(fin + std::string(46, '-') + '\n')) << jour;
        EXPECT_EQ(journal.count(u"Etat  :"_s), 1) << jour;
    }
}

// Twenty-four real hours before 03:29 on the spring night is 02:29 the day before, so the 7 of
// 02:45 counts and the 9 of 02:00 does not. Taking 24 hours off the reading would give 03:29 and
// lose both. In the last case the period starts at 02:29 of the first pass, which again drops the
// 9 and keeps the 7.
TEST_F(ChangeOfTime, TheLast24HoursAreTheRealOnesAndTheRecordIsTheLastPollThatReachedIt)
{
    const struct
    {
        std::vector<std::pair<const char*, int>> Releves;
        const char* Maintenant;
        TStatGlobal Total;
        // On the autumn night three polls reach 2, the last at 02:59 of the first pass. It is
        // named even though the readings of later polls are lower.
        const char* Resume;
    } nuits[] = {
        {{{"2027-03-27 02:00:00", 9},
          {"2027-03-27 02:45:00", 7},
          {"2027-03-28 01:59:00", 2},
          {"2027-03-28 03:00:00", 3}},
         "2027-03-28 03:29:00",
         {2, 4, 7},
         "Statistiques du 27/03/2027 au 28/03/2027.\nRecord atteint le 27/03/2027 (02:45)."},
        {{{"2027-10-30 02:00:00", 5},
          {"2027-10-31 02:00:00", 2},
          {"2027-10-31 02:30:00", 2},
          {"2027-10-31 02:59:00", 2},
          {"2027-10-31 02:00:00", 1},
          {"2027-10-31 02:29:00", 1}},
         "2027-10-31 02:29:00",
         {1, 2, 2},
         "Statistiques du 30/10/2027 au 31/10/2027.\nRecord atteint le 31/10/2027 (02:59)."},
        {{{"2027-10-31 02:00:00", 9},
          {"2027-10-31 02:45:00", 7},
          {"2027-10-31 02:00:00", 1},
          {"2027-10-31 02:45:00", 1}},
         "2027-11-01 01:29:00",
         {1, 3, 7},
         "Statistiques du 31/10/2027 au 01/11/2027.\nRecord atteint le 31/10/2027 (02:45)."},
    };
    for (const auto& [releves, maintenant, total, resume] : nuits) {
        Base.Execute(u"DELETE FROM statistiques"_s);
        Diffuser(releves);
        Statistiques.Calculer(PeriodeStatistiques::Jour, Le(maintenant));
        ASSERT_TRUE(Attendre([&] { return !Statistiques.CalculEnCours(); }));
        ASSERT_TRUE(Statistiques.Bilan()) << Statistiques.Bilan().Erreur.toStdString();
        EXPECT_EQ(Statistiques.Bilan()->Total, total) << maintenant;
        EXPECT_EQ(ResumeBilan(*Statistiques.Bilan()).toStdString(), resume) << maintenant;
    }
}

// A start of 02:30 stands for 03:00, so the 3 of that minute counts while the 5 before it and the
// 9 after 03:20 do not. As an end, 02:30 must not slide to 03:30, which would let the 9 in.
TEST_F(ChangeOfTime, ABoundInTheSkippedSpringHourStandsForTheChange)
{
    Diffuser({{"2027-03-28 01:50:00", 5}, {"2027-03-28 03:00:00", 3}, {"2027-03-28 03:30:00", 9}});
    const struct
    {
        const char *Debut, *Fin;
        qint64 Maxi;
    } cas[] = {
        {"2027-03-28 02:30:00", "2027-03-28 03:20:00", 3},
        {"2027-03-28 01:00:00", "2027-03-28 02:30:00", 5},
    };
    for (const auto& [debut, fin, maxi] : cas) {
        SCOPED_TRACE(debut);
        EXPECT_EQ(CalculerBilanAudience(Base, Le(debut), Le(fin)).Total.Maxi, maxi);
    }
}

TEST_F(Statistics, EachPurgeTakesOnlyItsOwnRows)
{
    const TSelectionAudience parisLePremier{1, u"Paris"_s, DebutJour(Midi), FinJour(Midi)};
    // Each step works on what the previous ones left, so their order matters. The second ignores
    // the chosen server and takes the four rows of deleted server 9 on that day, but not its
    // fifth, from the next day. Steps without a selection cover all dates and servers.
    const std::pair<TMaintenanceAudience, QString> etapes[] = {
        {{PurgerIncidents, parisLePremier}, "1:4 2:5 9:5"},
        {{SupprimerObsoletes, parisLePremier}, "1:4 2:5 9:1"},
        {{SupprimerTout, parisLePremier}, "1:1 2:5 9:1"},
        {{PurgerIncidents}, "2:3 9:1"},
        {{SupprimerObsoletes}, "2:3"},
        {{SupprimerTout}, ""},
    };
    for (const auto& [maintenance, reste] : etapes) {
        // The search and the deletion must agree on the rows concerned: something is found before
        // each step and nothing after it.
        EXPECT_TRUE(maintenance.TrouveDesDonnees(Base));
        maintenance.Executer(Base);
        EXPECT_FALSE(maintenance.TrouveDesDonnees(Base));
        EXPECT_EQ(Lignes(u"SELECT serveur_id || ':' || COUNT(*) FROM statistiques GROUP BY serveur_id"_s).join(u' '),
                  reste);
    }
}

TEST_F(Statistics, ALongPurgeMissesNoRowBetweenItsSlices)
{
    // Adds 9,000 incidents of server 1, one second apart, to the fifteen rows of the fixture.
    Base.Execute(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9000) "
                 "INSERT INTO statistiques SELECT i, 1, 2, 0 FROM n"_s);
    TMaintenanceAudience{PurgerIncidents}.Executer(Base);
    // Five fixture rows are incidents too and go with the rest, so the ten online polls are all
    // that remains.
    EXPECT_THAT(Lignes(u"SELECT etat, COUNT(*) FROM statistiques GROUP BY etat"_s), ElementsAre("3|10"));
}

TEST(AudienceGrid, TotalsLeaveOutWhatIsUnknownAndColumnsSortOnWhatTheyShow)
{
    using enum EtatServeurSuivi;
    const TServeurs serveurs{
        {.Pseudo = u"Paris"_s, .Mesure{EnLigne, 100, 30, 128, 120}, .UpTime = 50},
        {.IPPort = u"z:80"_s, .Mesure{EnLigne, std::nullopt, 10, 64, std::nullopt}, .UpTime = 70},
        {.Pseudo = u"lyon"_s, .Mesure{Inaccessible}, .UpTime = 99},
        {.Pseudo = u"Nice"_s, .Actif = false, .Mesure{EnLigne, 9, 9}},
    };
    // The total counts 30 + 10 = 40 listeners. Its fourth cell is 30 and its time 2' 00" because
    // z:80, whose maximum and time are unknown, is left out of both. Nice is not monitored, so its
    // measure is not shown.
    TLignesAudience lignes = LignesActuelles(serveurs, true);
    // Names sort without regard to case, as lyon before Nice shows, and a server without a name
    // sorts under its address.
    TrierLignes(lignes, 0, Qt::AscendingOrder);
    EXPECT_THAT(Textes(lignes),
                ElementsAre("lyon|0|?|?|0|0\"|99|Inaccessible", "Nice|||||||Non testé",
                            "Paris|30|100|30|128|2' 00\"|50|", "z:80|10|?|?|64|?|70|", "Total|40|100|30||2' 00\"||"));
    // Column 6 is the availability: 99, 70 and 50, then the empty cell of Nice. In descending
    // order the total moves from last row to first.
    TrierLignes(lignes, 6, Qt::DescendingOrder);
    EXPECT_EQ(Textes(lignes).replaceInStrings(QRegularExpression(uR"(\|.*)"_s), {}).join(u' '),
              "Total lyon z:80 Paris Nice");
}

} // namespace

TEST(StatisticsSettings, TheMaintenancePeriodStartsAndEndsNowUntilOneIsStored)
{
    // Taken before the settings are built. With the second reading inside the loop it brackets the
    // default value, which cannot be compared exactly because the clock moves on.
    const TDateTime avant = Maintenant();
    const TReglagesStatistiques reglages;
    for (const TReglageDate* borne : {&reglages.Debut, &reglages.Fin}) {
        EXPECT_GE(borne->Valeur(), avant) << borne->Cle().toStdString();
        EXPECT_LE(borne->Valeur(), Maintenant()) << borne->Cle().toStdString();
    }
}
