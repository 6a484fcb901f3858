/*
 * These tests leave, pause, quit, restart and fail to save a running game, then check what was
 * paid, counted or kept. A test starts a one-cannon board at a chosen stage, moves the clock
 * through the driver, and reads the outcome from the settings, the session and the persistent
 * data. Gold earned while away first waits as a pending amount and reaches the coins on a restart,
 * so the tests look at both places. Save failures come from a hook that throws for a chosen file,
 * after which a new start shows what the files still hold.
 */
#include <system_error>

#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "foundation/util/TimeUtils.h"
#include "game/battle/Formular.h"
#include "game/battle/Level.h"
#include "game/battle/LevelData.h"
#include "game/board/Board.h"
#include "game/startup/Bootstrap.h"
#include "game/startup/GlobalStatus.h"
#include "game/startup/SessionSettings.h"
#include "services/ads/Mediation.h"
#include "services/analytics/Analytics.h"
#include "support/PlayTest.h"

using Kestrom::Settings;

namespace {

class LifecycleTest : public PlayTest {
protected:
    // One cannon on the board; at stage 100 it wins nothing while a test runs.
    void StartAtStage(int stage) {
        StartWithBoard({"# # 2 . # #", "# # . . # #", "# # . . # #"}, [=] { Settings::SetCurrentLevel(stage); });
    }

    static double Gold() { return Settings::GetCoins(); }
    static double OfflineGold() { return SessionSettings::PendingOfflineGold(); }
    static double SecondsPlayed() { return TimeUtils::TicksToSeconds(PreslessData::Instance().TimePlayed()); }

    // Works out the pay for an absence independently of the game. A lap counts as its seconds
    // rounded up plus a half: with 95 hit points, a damage of 10 and a bonus of 7, the lap of 9.5
    // seconds counts as 10.5, and 120 seconds pay 7 * 120 / 10.5 = 80. Stage and damage are read
    // at the time of the call, so call it before either changes.
    static double ExpectedOfflineGold(double seconds) {
        const std::shared_ptr<Level> level = LevelData::Instance().GetLevel(Settings::CurrentLevel());
        const double lapSeconds = level->HitPoint(false) / Formular::Instance().TotalDamage()->Value();
        return std::ceil(double(level->Bonus(false)) * seconds / (std::ceil(lapSeconds) + 0.5));
    }

    // Throws "no space left" at whatever step touches a file of this name, in any folder, and lets
    // other files through. The name is captured by copy because the hook outlives this call.
    static void FailAt(std::string fileName) {
        Files::SetHook([fileName](Files::Step, const Files::Path& file) {
            if (file.filename() == fileName) throw std::system_error(ENOSPC, std::generic_category());
        });
    }
};

TEST_F(LifecycleTest, TimeAwayPaysGoldAndCardsFromTwoMinutesUpToTwenty) {
    StartAtStage(10);
    // One second under the limit: no gold, and the board keeps its single card.
    game->Away(119);
    EXPECT_EQ(OfflineGold(), 0);
    EXPECT_EQ(Board::Instance().Cards().size(), 1u);

    game->Away(120);
    EXPECT_EQ(OfflineGold(), ExpectedOfflineGold(120));
    EXPECT_TRUE(Board::Instance().IsFull());
    EXPECT_TRUE(ShowsText("Welcome Back"));

    // Only 1200 of the 5000 seconds count, and their gold joins what the first absence left
    // pending.
    game->Away(5000);
    EXPECT_EQ(OfflineGold(), ExpectedOfflineGold(120) + ExpectedOfflineGold(1200)) << "the uncollected gold adds up";
    EXPECT_EQ(Bootstrap::CalculateOfflineResult(1200)->cards, 120);
    EXPECT_TRUE(log.Has("Your vault is full of gold"));

    // Read before the restart, which turns the pending gold into coins.
    const double uncollected = OfflineGold();
    Restart();
    EXPECT_EQ(Gold(), uncollected);
}

TEST_F(LifecycleTest, NothingIsEarnedByAWeakBoardUnderAnAdOrWithTheClockSetBack) {
    StartAtStage(100);
    game->Away(1200);
    // The time stamp moves on even when nothing was earned, so the same absence is not counted
    // again later.
    EXPECT_EQ(Settings::LastActiveTimeInTicks(), TimeUtils::CurrentTicks());
    EXPECT_EQ(Board::Instance().Cards().size(), 1u);

    // At stage 1 this board does earn, as the last lines show, so the zero after the ad is due to
    // the ad and not to a weak cannon.
    Settings::SetCurrentLevel(1);
    ASSERT_TRUE(RunUntil(&Mediation::IsRewardedAvailable));
    Mediation::ShowRewardedVideo({});
    game->Wait(1);
    game->Away(600);
    WatchAd();
    EXPECT_EQ(OfflineGold(), 0);

    // The clock now stands 600 seconds before the last stamp. Had that stamp been kept, the next
    // 600 seconds would only catch up with it and pay nothing.
    Restart(-600);
    EXPECT_EQ(OfflineGold(), 0);
    game->Away(600);
    EXPECT_GT(OfflineGold(), 0);
}

// Played time is the 2 + 1 seconds in the foreground. The pause goes on through the closing, so
// its 200 seconds and the 100 before the next start make one absence of 300.
TEST_F(LifecycleTest, AMinimisedWindowThatIsClosedCountsTheTimeAsAwayAndNotAsPlayed) {
    StartAtStage(10);
    const int64_t installed = PreslessData::Instance().InstallTimeTicks();
    EXPECT_NEAR(TimeUtils::TicksToSeconds(installed), options.virtualUtc, 1);
    game->Wait(2);
    game->Away(30);
    game->Wait(1);
    game->Pause();
    Engine::Current().PassTime(200);

    Restart(100);
    EXPECT_NEAR(SecondsPlayed(), 3, 0.1);
    EXPECT_NEAR(Analytics::TimePlayedSeconds(), 3, 0.1);
    EXPECT_EQ(PreslessData::Instance().InstallTimeTicks(), installed);
    EXPECT_NEAR(OfflineGold(), ExpectedOfflineGold(300), 1);
}

TEST_F(LifecycleTest, BothWaysToQuitBankTheCoinsOnScreenOnce) {
    StartAtStage(100);
    DropCoins(70);
    // A short pause leaves the dropped coins on screen; they are banked by the restart.
    game->Away(1);
    EXPECT_EQ(Gold(), 0);
    Restart();
    EXPECT_EQ(Gold(), 70);

    DropCoins(700);
    game->Back();
    game->Wait(0.3);
    TapUi("QuitGamePopup.OnQuitButtonClicked");
    EXPECT_TRUE(game->Exited());
    Restart();
    // 70 from the first round and 700 from the second: a higher sum would mean that one way of
    // quitting banked its coins twice.
    EXPECT_EQ(Gold(), 770);
}

TEST_F(LifecycleTest, ARequestedSaveRunsByItselfAndPlayOutlivesOneThatFails) {
    StartAtStage(100);
    Settings::SetCoin(5);
    SessionSettings::RequestSaveData();
    // Long enough for the requested save to run without a pause or a quit, so that 5 is in the
    // file before writing starts to fail.
    game->Wait(2.1);

    Settings::SetCoin(6);
    FailAt("setting.dat");
    SessionSettings::RequestSaveData();
    game->Wait(2.1);
    EXPECT_TRUE(log.Has("Save data error"));
    // The request is dropped although the save failed, so it is not tried again and again.
    EXPECT_FALSE(SessionSettings::HasSaveDataRequest());

    Start();
    EXPECT_EQ(Gold(), 5);
}

// The flag is written before the save and cleared after it. A save that throws in between never
// gets to the clearing, and the next start finds the flag set. The restart that follows ends in
// order and leaves it clear.
TEST_F(LifecycleTest, APauseWhoseSaveFailsLeavesItsFlagInTheFile) {
    exceptionsExpected = true;
    StartAtStage(100);
    FailAt("data.dat");
    game->Pause();
    Start();
    EXPECT_TRUE(GlobalStatus::Instance().SaveDataError());

    Restart();
    EXPECT_FALSE(GlobalStatus::Instance().SaveDataError());
}

TEST_F(LifecycleTest, APauseSavesEvenWhenItsFlagCannotBeWrittenOrCleared) {
    // The whole-game save writes the flags second.
    for (const int failedWrite : {1, 3}) {
        SCOPED_TRACE(failedWrite);
        StartAtStage(100);
        // 41 in one round and 43 in the other, so coins left by the first cannot pass for those of
        // the second.
        Settings::SetCoin(40 + failedWrite);
        // The counter lives inside the hook and starts from zero each round. Only write steps on
        // this file count; other steps on it pass.
        Files::SetHook([failedWrite, writes = 0](Files::Step step, const Files::Path& file) mutable {
            if (step == Files::Step::Write && file.filename() == "status.dat" && ++writes == failedWrite) {
                throw std::system_error(ENOSPC, std::generic_category());
            }
        });
        log.Clear();
        game->Pause();
        EXPECT_EQ(log.Count("The flag of the save cannot be written"), 1);
        Start();
        EXPECT_EQ(Gold(), 40 + failedWrite);
    }
}

}  // namespace
