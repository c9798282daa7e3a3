/*
 * Pins down how wall-clock readings map to true instants when the clocks change in Paris. Expected
 * instants are written as UTC dates, and readings as local dates without a zone. The tests go from
 * finding the changes, through converting single readings, to measuring durations and periods. The
 * last ones cover objects that remember which pass of the repeated hour they are on, where the
 * order of the calls decides the result.
 */
#include "core/time/clock_changes.h"
#include "core/time/dates.h"
#include "core/time/wall_minutes.h"
#include "support/support.h"

using namespace std::chrono_literals;

namespace {

// The two nights of 2027 in Paris: 02:00 becomes 03:00 on 28 March, 03:00 becomes 02:00 on 31 October.
struct ChangementsHeure : testing::Test
{
    // Being a member, it keeps the zone in force for the whole of each test.
    const TFuseauEssai Paris{"Europe/Paris"};
};

qint64 Utc(const char* date)
{
    // Takes the date's seconds as they stand, with no zone applied, so a date written in UTC gives
    // its UTC instant directly.
    return Le(date).time_since_epoch().count();
}

} // namespace

TEST_F(ChangementsHeure, KnowWhereEachChangeFalls)
{
    // The leading :: reaches the function; inside the fixture the bare name means the class.
    const auto changements = ::ChangementsHeure(Le("2027-01-01"), Le("2027-12-31"));
    ASSERT_EQ(changements.size(), 2u);
    // Both changes fall at 01:00 UTC. In March that instant reads 02:00 at one hour ahead and
    // 03:00 at two; in October it reads 03:00 at two hours ahead and 02:00 at one.
    EXPECT_EQ(changements[0].InstantUTC, Utc("2027-03-28 01:00:00"));
    EXPECT_EQ(changements[0].AvantChangement, Le("2027-03-28 02:00:00"));
    EXPECT_EQ(changements[0].ApresChangement, Le("2027-03-28 03:00:00"));
    EXPECT_FALSE(changements[0].Recul());
    EXPECT_EQ(changements[1].InstantUTC, Utc("2027-10-31 01:00:00"));
    EXPECT_EQ(changements[1].AvantChangement, Le("2027-10-31 03:00:00"));
    EXPECT_EQ(changements[1].ApresChangement, Le("2027-10-31 02:00:00"));
    EXPECT_TRUE(changements[1].Recul());
    EXPECT_TRUE(::ChangementsHeure(Le("2027-04-01"), Le("2027-10-30")).empty());
    // A range lying inside the repeated hour still finds the change, although it contains neither
    // 02:00 nor 03:00.
    EXPECT_EQ(::ChangementsHeure(Le("2027-10-31 02:30:00"), Le("2027-10-31 02:40:00")).size(), 1u);

    {
        // The other zone lasts only for this block, and Paris is back in force after it.
        const TFuseauEssai utc{"UTC"};
        EXPECT_TRUE(::ChangementsHeure(Le("2027-01-01"), Le("2027-12-31")).empty());
    }
    // The zone is followed at once, though the system's answer is kept.
    EXPECT_EQ(::ChangementsHeure(Le("2027-01-01"), Le("2027-12-31")).size(), 2u);
}

TEST_F(ChangementsHeure, GiveTheInstantsThatAReadingNames)
{
    struct Cas
    {
        const char* Lecture;
        const char* Premier;
        // Null when the reading names a single instant. Only readings from 02:00:00 to 02:59:59 on
        // the October night have a second one, an hour after the first.
        const char* Second;
    };
    const Cas cas[] = {
        {"2027-03-28 01:59:59", "2027-03-28 00:59:59", nullptr},
        {"2027-03-28 02:30:00", "2027-03-28 01:30:00", nullptr}, // never shown: the offset before the change
        {"2027-03-28 03:00:00", "2027-03-28 01:00:00", nullptr},
        {"2027-10-31 01:59:59", "2027-10-30 23:59:59", nullptr},
        {"2027-10-31 02:00:00", "2027-10-31 00:00:00", "2027-10-31 01:00:00"},
        {"2027-10-31 02:59:59", "2027-10-31 00:59:59", "2027-10-31 01:59:59"},
        {"2027-10-31 03:00:00", "2027-10-31 02:00:00", nullptr},
        {"2027-07-14 12:00:00", "2027-07-14 10:00:00", nullptr},
    };
    for (const Cas& un : cas) {
        SCOPED_TRACE(un.Lecture);
        const TInstants instants = InstantsDe(Le(un.Lecture));
        EXPECT_EQ(instants.Premier, Utc(un.Premier));
        EXPECT_EQ(instants.Second, un.Second ? std::optional(Utc(un.Second)) : std::nullopt);
        // The plain conversion has to settle for one instant, and takes the first.
        EXPECT_EQ(LocalVersUTC(Le(un.Lecture)), Utc(un.Premier));
        // The skipped reading cannot make the round trip: 02:30 gives 01:30 UTC, which the clock
        // shows as 03:30.
        if (std::string_view(un.Lecture) != "2027-03-28 02:30:00") {
            EXPECT_EQ(LocaleDe(instants.Premier), Le(un.Lecture));
        }
        if (un.Second) {
            EXPECT_EQ(LocaleDe(*instants.Second), Le(un.Lecture));
        }
    }
}

TEST_F(ChangementsHeure, MeasureRealLengthsOnBothNights)
{
    struct Cas
    {
        const char* Debut;
        const char* Fin;
        std::chrono::seconds Duree;
    };
    // In March, 01:57 is 00:57 UTC and 03:00 is 01:00 UTC, hence 180 s and not 63 minutes. In
    // October, going from 02:57 to 02:00 is a step onto the second pass, from 00:57 to 01:00 UTC.
    // In July no change can explain a backward step, so the length is negative.
    const Cas cas[] = {
        {"2027-03-28 01:57:00", "2027-03-28 03:00:00", 180s},
        {"2027-03-28 01:55:00", "2027-03-28 03:05:00", 600s},
        {"2027-03-28 00:00:00", "2027-03-29 00:00:00", 23h},
        {"2027-10-31 02:57:00", "2027-10-31 02:00:00", 180s}, // summer time, then winter time
        {"2027-10-31 02:54:00", "2027-10-31 02:57:00", 180s}, // both on one pass
        {"2027-10-31 02:50:00", "2027-10-31 03:00:00", 600s}, // alone, a reading of the repeated hour is its later pass
        {"2027-10-31 00:00:00", "2027-11-01 00:00:00", 25h},
        {"2027-07-14 12:00:00", "2027-07-14 11:00:00", -1h}, // the clock put back by hand
        {"2027-07-14 12:00:00", "2027-07-14 12:03:00", 180s},
    };
    for (const Cas& un : cas) {
        SCOPED_TRACE(std::string(un.Debut) + " -> " + un.Fin);
        EXPECT_EQ(DureeReelle(Le(un.Debut), Le(un.Fin)), un.Duree);
    }
    // The starting reading is on its later pass, 01:29 UTC. A day earlier is 01:29 UTC on the
    // 30th, still summer time, so the clock read 03:29 and not 02:29.
    EXPECT_EQ(ReculReel(Le("2027-10-31 02:29:00"), 24h), Le("2027-10-30 03:29:00"));
    // 03:10 is 02:10 UTC, and half an hour before is 01:40 UTC, which reads 02:40 on the second
    // pass. In March, 03:10 is 01:10 UTC, and half an hour before reads 01:40, across the skipped
    // hour.
    EXPECT_EQ(ReculReel(Le("2027-10-31 03:10:00"), 30min), Le("2027-10-31 02:40:00"));
    EXPECT_EQ(ReculReel(Le("2027-03-28 03:10:00"), 30min), Le("2027-03-28 01:40:00"));
}

TEST_F(ChangementsHeure, FollowReadingsInAiringOrderOntoTheSecondPass)
{
    TSuiteHoraire suite;
    std::vector<qint64> instants;
    // The readings must be given in order, since the fall from 02:57 to 02:00 is what reveals the
    // second pass. The reading 02:57 comes twice, and yields 00:57 UTC and then 01:57 UTC.
    for (const char* lecture : {"2027-10-31 01:50:00", "2027-10-31 01:59:59", "2027-10-31 02:54:00",
                                "2027-10-31 02:57:00", "2027-10-31 02:00:00", "2027-10-31 02:03:00",
                                "2027-10-31 02:57:00", "2027-10-31 03:00:00", "2027-10-31 03:10:00"})
        instants.push_back(suite.Instant(Le(lecture)));
    EXPECT_EQ(instants,
              (std::vector{Utc("2027-10-30 23:50:00"), Utc("2027-10-30 23:59:59"), Utc("2027-10-31 00:54:00"),
                           Utc("2027-10-31 00:57:00"), Utc("2027-10-31 01:00:00"), Utc("2027-10-31 01:03:00"),
                           Utc("2027-10-31 01:57:00"), Utc("2027-10-31 02:00:00"), Utc("2027-10-31 02:10:00")}));

    // A fresh object, because the first one remembers the instants it has already given.
    TSuiteHoraire printemps;
    std::vector<qint64> auPrintemps;
    for (const char* lecture : {"2027-03-28 01:58:00", "2027-03-28 01:59:59", "2027-03-28 03:00:00"})
        auPrintemps.push_back(printemps.Instant(Le(lecture)));
    EXPECT_EQ(auPrintemps,
              (std::vector{Utc("2027-03-28 00:58:00"), Utc("2027-03-28 00:59:59"), Utc("2027-03-28 01:00:00")}));

    // Started from an instant on the second pass, it reads 02:02 as 01:02 UTC; on the first pass
    // that would be 00:02 UTC.
    TSuiteHoraire apres{Utc("2027-10-31 01:01:00")};
    EXPECT_EQ(apres.Instant(Le("2027-10-31 02:02:00")), Utc("2027-10-31 01:02:00"));
}

TEST_F(ChangementsHeure, TakeAPeriodInTrueTimeWithABoundInTheSkippedHourAtTheChange)
{
    // A start in the skipped hour moves to the change, 01:00 UTC, and an end there to the second
    // before it, 00:59:59. With both bounds inside, the period therefore ends before it begins and
    // holds nothing. In October the start takes the first pass and the end the second, so 02:10 to
    // 02:40 lasts 90 minutes.
    const struct
    {
        const char *Debut, *Fin, *Premier, *Dernier;
    } cas[] = {
        {"2027-03-28 02:30:00", "2027-03-28 03:20:00", "2027-03-28 01:00:00", "2027-03-28 01:20:00"},
        {"2027-03-28 01:00:00", "2027-03-28 02:30:00", "2027-03-28 00:00:00", "2027-03-28 00:59:59"},
        {"2027-03-28 02:00:00", "2027-03-28 02:59:59", "2027-03-28 01:00:00", "2027-03-28 00:59:59"}, // nothing
        {"2027-10-31 02:10:00", "2027-10-31 02:40:00", "2027-10-31 00:10:00", "2027-10-31 01:40:00"},
        {"2027-07-14 12:00:00", "2027-07-14 13:00:00", "2027-07-14 10:00:00", "2027-07-14 11:00:00"},
    };
    for (const auto& [debut, fin, premier, dernier] : cas) {
        SCOPED_TRACE(debut);
        EXPECT_EQ(PeriodeReelle(Le(debut), Le(fin)), (std::pair<qint64, qint64>(Utc(premier), Utc(dernier))));
    }
    // The extreme bounds, which stand for an open period, come back unshifted by any offset.
    EXPECT_EQ(PeriodeReelle(TDateTime::min(), TDateTime::max()),
              (std::pair<qint64, qint64>(TDateTime::min().time_since_epoch().count(),
                                         TDateTime::max().time_since_epoch().count())));

    // The system clock tells the passes of the repeated hour apart.
    EXPECT_EQ(InstantLu(Le("2027-10-31 02:30:00"), Utc("2027-10-31 00:30:01")), Utc("2027-10-31 00:30:00"));
    // The clock is one second short of the second pass's 02:30 and almost an hour beyond the
    // first's, so the nearer pass is taken.
    EXPECT_EQ(InstantLu(Le("2027-10-31 02:30:00"), Utc("2027-10-31 01:29:59")), Utc("2027-10-31 01:30:00"));
    // Outside the repeated hour there is a single answer, so a clock value of 0 changes nothing.
    EXPECT_EQ(InstantLu(Le("2027-07-14 12:00:00"), 0), Utc("2027-07-14 10:00:00"));
}

TEST_F(ChangementsHeure, AFirstBeatTakesUpThePassThatTheSystemClockIsOn)
{
    struct TCas
    {
        const char* Lecture;
        /// The system clock's true instant at the first beat.
        qint64 Present;
        // Whether the first beat must be placed on the second pass.
        bool Second;
    };
    const TCas cas[] = {
        {"2027-10-31 02:06:00", Utc("2027-10-31 01:06:00"), true},
        {"2027-10-31 02:06:00", Utc("2027-10-31 01:06:40"), true},
        {"2027-10-31 02:06:00", Utc("2027-10-31 00:06:00"), false},
        {"2027-10-31 02:06:00", Utc("2027-10-31 00:06:01"), false},
        // A reading that is not the clock's, as in a test, is taken on its first pass.
        {"2027-10-31 02:06:00", Utc("2027-12-30 12:00:00"), false},
        {"2027-10-31 03:06:00", Utc("2027-10-31 02:06:00"), false},
    };
    for (const TCas& premier : cas) {
        // A new object for each case, since the pass is settled at the first beat and then kept.
        TMinutesMurales minutes;
        minutes.Suivre(Le(premier.Lecture), premier.Present);
        EXPECT_EQ(minutes.SecondPassage(), premier.Second) << premier.Lecture << ' ' << premier.Present;
        // The held minutes must be empty exactly when the first beat lands on the second pass.
        EXPECT_EQ(minutes.MinutesTenues().empty(), premier.Second) << premier.Lecture << ' ' << premier.Present;
        // The beats that follow keep to the pass, whatever the system clock says.
        minutes.Suivre(Le(premier.Lecture) + 1min, 0);
        EXPECT_EQ(minutes.SecondPassage(), premier.Second) << premier.Lecture << ' ' << premier.Present;
    }
}
