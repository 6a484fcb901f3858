/*
 * Plays the TapTap button on boards written as rows of text, and checks when it puts something on
 * the board, what that is and when it rests. Time moves on through game->Wait, or is skipped by
 * FinishCooldown, which calls OnClick directly, while TapUi goes through the control on screen.
 * Results are read back as text with Census or as a number of free cells, and the configuration is
 * changed in the prepare action handed to the start.
 */
#include <map>
#include <sstream>

#include "economy/powerups/PowerUpManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "game/board/Game.h"
#include "game/board/TapTap.h"
#include "game/startup/GameConfig.h"
#include "support/PlayTest.h"

namespace {

class GeneratorTest : public PlayTest {
protected:
    static void NoLuck() { GameConfig::Instance().probabilityHaveHighCard = 0; }
    static int FreeCells() { return int(Board::Instance().EmptyCells().size()); }

    // All 36 cells, free but for one cannon.
    void StartRoomy(int level, const Action& prepare = {}) {
        std::vector<std::string> rows(6, ". . . . . .");
        // Replaces just the first dot, so level 7 gives "7 . . . . ." and leaves 35 free cells.
        rows[0].replace(0, 1, std::to_string(level));
        StartWithBoard(rows, prepare);
    }

    static void FinishCooldown() {
        // A tap takes one second off, so 7.2 seconds left need 8 taps. The number is read once,
        // before the loop, because the last tap starts the next cooldown.
        for (int taps = int(std::ceil(TapTap::instance->CooldownTime())); taps > 0; --taps) TapTap::instance->OnClick();
    }

    // How many cells hold each thing.
    static std::map<std::string, int> Census() {
        std::map<std::string, int> counts;
        for (const std::string& row : BoardRows()) {
            std::istringstream cells(row);
            for (std::string cell; cells >> cell;) ++counts[cell];
        }
        return counts;
    }
};

TEST_F(GeneratorTest, TimeAndTapsRunTheCooldownDown) {
    // 7.2 acts as 8 whole seconds: nothing has come after 7.9, one thing after 8.1.
    StartRoomy(1, [] { GameConfig::Instance().cardDuration = 7.2f; });
    game->Wait(7.9);
    EXPECT_EQ(Census()["1c"], 0);
    game->Wait(0.2);
    EXPECT_EQ(Census()["1c"], 1);

    for (int i = 0; i < 7; ++i) TapUi("TapTap.OnClick");
    EXPECT_EQ(Census()["1c"], 1);
    TapUi("TapTap.OnClick");
    EXPECT_EQ(Census()["1c"], 2);
    EXPECT_NEAR(TapTap::instance->CooldownTime(), 8, 0.1);
}

TEST_F(GeneratorTest, RestsOnAFullBoardAndStartsOverAfterAMerge) {
    StartWithBoard({"# # 1 1 # #", "# # 2 2 # #", "# # 2 . # #"});
    game->Wait(15);
    EXPECT_TRUE(ShowsText("Full"));
    TapUi("TapTap.OnClick");
    EXPECT_EQ(PreslessData::Instance().TotalTaps(), 0);

    game->Drag(Driver::Cell(0, 2), Driver::Cell(0, 3));
    EXPECT_FALSE(ShowsText("Full"));
    EXPECT_TRUE(ShowsText("Tap!"));
    // The time spent full earns nothing. The whole 10 seconds run from the merge, so the cell is
    // free at 9.8 and taken at 10.1.
    game->Wait(9.8);
    EXPECT_EQ(FreeCells(), 1);
    game->Wait(0.3);
    EXPECT_EQ(FreeCells(), 0);
}

TEST_F(GeneratorTest, WakesWhenANewCannonOpensACellOfAFullBoard) {
    // An earlier run has seen the new cannon, so there is no offer to share it.
    StartWithBoard({"# 1 12 12 1 #", "# 1 1 1 1 #", "# 1 1 1 1 #"}, [] { PreslessData::Instance().SetTopCard(13); });
    game->Drag(Driver::Cell(0, 2), Driver::Cell(0, 3));
    // Fills the cell that the merge has just freed, so that the free cell found later must come
    // from the new cannon.
    FinishCooldown();
    ASSERT_TRUE(TapTap::instance->IsFull());

    game->Wait(1.5);
    TapUi("NewTurretPopup.Close");
    game->Wait(1);
    ASSERT_EQ(FreeCells(), 1);
    EXPECT_FALSE(TapTap::instance->IsFull());
    EXPECT_TRUE(ShowsText("Tap!"));
}

TEST_F(GeneratorTest, WhatItMakesDependsOnTheBestCannon) {
    const auto fill = [this](int level) {
        StartRoomy(level, [] { GameConfig::Instance().probabilityHaveHighCard = 1; });
        while (FreeCells() > 0) FinishCooldown();
        return Census();
    };
    EXPECT_EQ(fill(1)["1c"], 35);

    auto made = fill(6);
    EXPECT_GT(made["G"] + made["P"], 0);
    // The sum covers all 35 cells that were free, so nothing else was made. For level 7 the same
    // sum has no place for a 1c.
    EXPECT_EQ(made["1c"] + made["G"] + made["P"], 35);

    made = fill(7);
    EXPECT_GT(std::min(made["2m"], made["3m"]), 0);
    EXPECT_EQ(made["2m"] + made["3m"] + made["G"] + made["P"], 35);
}

TEST_F(GeneratorTest, LeavesTheLastCellToARunningVideo) {
    StartWithBoard({"# # 1 2 # #", "# # 3 4 # #", "# # 5 . # #"});
    Game::instance->SetHoldingSlot(true);
    for (int i = 0; i < 50; ++i) FinishCooldown();
    EXPECT_EQ(FreeCells(), 1);

    Game::instance->SetHoldingSlot(false);
    game->Wait(10.1);
    EXPECT_EQ(FreeCells(), 0);
}

TEST_F(GeneratorTest, PowerUpsReachItAlsoWhenTheyResumeBeforeIt) {
    StartRoomy(7, &NoLuck);
    game->Wait(5);
    PowerUpManager::Instance()->X2SpeedPowerUp().Activate();
    EXPECT_NEAR(TapTap::instance->CooldownTime(), 2.5, 0.05);
    PowerUpManager::Instance()->LuckyPowerUp().Activate();

    game->Quit();
    Start(&NoLuck);
    // Half of the full 10 seconds: the new run begins a fresh cooldown, and the resumed speed-up
    // already applies to it.
    EXPECT_NEAR(TapTap::instance->CooldownTime(), 5, 0.05);
    EXPECT_EQ(TapTap::instance->countAfterActivePowerUp, 1);
    while (Census()["1c"] < 3 && FreeCells() > 0) FinishCooldown();
    EXPECT_GE(Census()["2m"] + Census()["3m"], 1);
}

TEST_F(GeneratorTest, HoldingTapsFiveTimesASecondUntilTheBoosterEnds) {
    StartRoomy(1);
    const auto tapsInAHold = [this] {
        const int64_t before = PreslessData::Instance().TotalTaps();
        game->Press(Driver::Ui("TapTap.OnClick"));
        game->Wait(1.15);
        game->Release();
        game->Wait(1);
        return PreslessData::Instance().TotalTaps() - before;
    };
    EXPECT_EQ(tapsInAHold(), 1);
    Kestrom::Settings::SetHoldTapping(true);
    // At five a second the repeats fall at 0.2, 0.4 and so on to 1.0 seconds, and the next would
    // come after the release at 1.15. The sixth tap is the plain one that counted above.
    EXPECT_EQ(tapsInAHold(), 5 + 1);

    bool on = true;
    EventDispatcher::Instance().AddListener(EventName::HOLD_TAPPING_STATE_CHANGED,
                                            [&on](const std::any& value) { on = std::any_cast<bool>(value); });
    // The booster must end after 30 seconds of Wait even with game time slowed to a tenth.
    Time::SetScale(0.1f);
    TapTap::instance->StartEnableHoldTapping();
    game->Wait(29.9);
    EXPECT_TRUE(on);
    game->Wait(0.2);
    EXPECT_FALSE(on);
}

}  // namespace
