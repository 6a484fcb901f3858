/*
 * Wins laps, stays away for a day and restarts, then looks in the journals for the events reported
 * on the way.
 */
#include <gmock/gmock.h>

#include "services/analytics/Analytics.h"
#include "support/FightTest.h"
#include "support/Journals.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using AnalyticsPlayTest = FightTest;

TEST_F(AnalyticsPlayTest, AllBackEndsStartWithTheGameAndHearOfItsProgress) {
    StartAt(2, BOSS_LAP - 1);
    game->Wait(0.1);
    EXPECT_TRUE(Analytics::IsInitialized());

    WinLap();
    Journals journals(folder.Path());
    WinLap();
    EXPECT_THAT(journals.Social(), Contains(HasSubstr("fb_level:3")));

    game->Away(24 * 3600);
    EXPECT_THAT(journals.Game(), Contains(HasSubstr("DAY_1_RETAINED")));
    const float played = Analytics::TimePlayedSeconds();
    EXPECT_GT(played, 0);

    game->Wait(1);
    Restart();
    // The time played outlives the restart: what was read before, plus the second waited since.
    EXPECT_NEAR(Analytics::TimePlayedSeconds(), played + 1, 0.1);
}

}  // namespace
