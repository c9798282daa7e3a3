#include "core/time/clock.h"

#include "support/support.h"

TEST(Clock, ReadsTheWallClockWithoutATimeZone)
{
    // 02:30 does not exist in Paris on that Sunday, yet it is a plain reading of the clock.
    const TDateTime date = Le("2026-03-29 02:30:15");
    EXPECT_EQ(DateVersUnix(date), 1774751415);
    EXPECT_EQ(ComposerDate(JourDe(date), HeureDe(date)), date);
    EXPECT_EQ(MinuteDuJour(date), 150);
    EXPECT_EQ(IndexJour(date), 6);
    EXPECT_EQ(FinJour(date), Le("2026-03-29 23:59:59"));
    EXPECT_EQ(DateVersUnix(Le("1969-12-31")), 0);
}
