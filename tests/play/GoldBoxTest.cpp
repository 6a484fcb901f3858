/*
 * Covers the two pigs of the board: the pink one holds a single amount, the green one lets the
 * player pick one of three. Tapping a pig opens the popup, but the balance changes only when the
 * popup is closed, either by the plain amount or, after a video, by three times as much through
 * CollectGoldPopup. The tests follow Gold() and the pig's cell through pauses, kills and restarts,
 * so that an amount is neither lost nor paid twice.
 */
#include <cmath>

#include "economy/boxes/GoldBoxChestItem.h"
#include "economy/boxes/GoldBoxData.h"
#include "economy/boxes/GoldBoxDropedPopup.h"
#include "economy/powerups/PowerUpManager.h"
#include "game/startup/SessionSettings.h"
#include "play/RewardTest.h"
#include "presentation/frames/HUD1.h"

namespace {

// With a level 9 cannon the shop sells up to level 5, which first costs this.
constexpr double BASE = 343;

// Both buttons share one handler, so only the number after the # tells collect from cross.
constexpr const char* COLLECT = "GoldBoxDropedPopup.OnCloseButtonClicked#1";
constexpr const char* CROSS = "GoldBoxDropedPopup.OnCloseButtonClicked#0";
constexpr const char* TRIPLE = "GoldBoxDropedPopup.OnClick_WatchVideoButton";

class GoldBoxTest : public RewardTest {
protected:
    void Begin(const Action& prepare = {}) {
        RewardTest::Begin({"# # 9 1 # #", "# # P G # #", "# # 2 3 # #"}, prepare);
    }

    static const GoldBoxDropedPopup& Popup() { return *HUD1::instance->goldBoxDropedPopup; }

    // Gives the amount shown.
    double BreakPinkPig() {
        game->Tap(Driver::Cell(1, 2));
        EXPECT_EQ(Popups(), Names{"GoldBoxDropedPopup"});
        return Popup().normalBox->GoldValue();
    }
};

TEST_F(GoldBoxTest, PinkPigFreesItsCellAndPaysOnceHoweverItIsClosed) {
    const Action endings[] = {[&] { Choose(COLLECT); }, [&] { Choose(CROSS); }, [&] { game->Back(); }};
    for (const Action& end : endings) {
        Begin();
        const double gold = BreakPinkPig();
        EXPECT_EQ(gold, std::ceil(gold));
        // The bounds are 343 * 0.17 = 58.31 and 171.5 rounded up, so a whole amount lies between
        // 59 and 172.
        EXPECT_TRUE(gold >= BASE * 0.17 && gold <= std::ceil(BASE / 2)) << gold;
        EXPECT_TRUE(ShowsText("+" + std::to_string(int(gold))));

        game->Away(5);
        EXPECT_EQ(Gold(), 0);
        end();
        game->Wait(1);
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(Popups(), Names{});
        EXPECT_EQ(BoardRows()[1], "# # . G # #");

        // Empties the balance before Quit, because the next round again expects it to start at 0.
        Kestrom::Settings::SpendCoins(gold);
        game->Quit();
    }
}

TEST_F(GoldBoxTest, GreenPigPaysOnlyThePigChosen) {
    Begin();
    game->Tap(Driver::Cell(1, 3));
    game->Wait(0.9);
    EXPECT_FALSE(Reachable("GoldBoxChestItem.OnClickChest#0")) << "the last pig is still entering";
    game->Wait(0.5);
    EXPECT_TRUE(ShowsText("Pick a piggy bank"));
    EXPECT_FALSE(Reachable(TRIPLE));

    std::vector<double> values;
    for (const GoldBoxChestItem* pig : Popup().chestItems) values.push_back(pig->GoldValue());
    // The pigs stand in no fixed order, so the amounts are compared as a set: about 57.17, 114.33
    // and 171.5.
    EXPECT_TRUE(std::ranges::is_permutation(values, std::vector{BASE / 6, BASE / 3, BASE / 2}));

    // Taken before the choice, so that the second tap lands where the other pig was even if its
    // control no longer answers. That tap must not change the choice.
    const float2 other = Driver::Ui("GoldBoxChestItem.OnClickChest#0");
    TapUi("GoldBoxChestItem.OnClickChest#1");
    game->Tap(other);
    game->Wait(0.6);
    for (const char* label : {"+58", "+115", "+172"}) EXPECT_TRUE(ShowsText(label)) << label;
    TapUi(COLLECT);
    // Labels are rounded up but the balance is not: a pig marked +58 pays 57.17.
    EXPECT_EQ(Gold(), values[1]);
}

TEST_F(GoldBoxTest, GreenPigClosedBeforeTheChoicePaysNothingAndLeavesTheNextPopupAlone) {
    Begin();
    game->Tap(Driver::Cell(1, 3));
    game->Back();
    EXPECT_EQ(Gold(), 0);

    const double gold = BreakPinkPig();
    // Longer than the green pigs take to enter, so that anything left over from the closed choice
    // would have disturbed this popup by now.
    game->Wait(2);
    EXPECT_TRUE(ShowsText("triple your gold"));
    TapUi(COLLECT);
    EXPECT_EQ(Gold(), gold);
}

TEST_F(GoldBoxTest, VideoTriplesOnceHoweverTheGoldIsCollectedAndLeavesOfflineGoldPending) {
    const Action endings[] = {[&] { Choose("CollectGoldPopup.Collect"); },
                              [&] { Choose("CollectGoldPopup.OnCloseButtonClicked"); }, [&] { game->Back(); },
                              [&] { game->Away(5); }};
    Begin();
    SessionSettings::SetPendingOfflineGold(77);
    for (const Action& end : endings) {
        const double before = Gold();
        // 99.2 is rounded up to 100 before it is tripled, which gives 300. Tripled first it would
        // be 297.6.
        HUD1::instance->ShowGoldBoxPopUp({GoldBoxType::Normal, {99.2}});
        LetVideosLoad();
        Choose(TRIPLE);
        WatchAd();
        EXPECT_EQ(Popups(), Names{"CollectGoldPopup"});
        EXPECT_EQ(Gold(), before);

        end();
        EXPECT_EQ(Popups(), Names{});
        // Coming back from another absence must not pay the same gold again.
        game->Away(5);
        EXPECT_EQ(Gold(), before + 300);
    }
    EXPECT_EQ(SessionSettings::PendingOfflineGold().Value(), 77);
}

TEST_F(GoldBoxTest, TripledGoldSurvivesAKillAfterThePause) {
    Begin();
    const double gold = BreakPinkPig();
    Choose(TRIPLE);
    WatchAd();
    game->Pause();
    // Start without Quit stands for a kill: the new run finds only what the pause saved.
    Start();
    EXPECT_EQ(Gold(), 3 * gold);
    EXPECT_EQ(BoardRows()[1], "# # . G # #");
}

TEST_F(GoldBoxTest, APigWhoseGoldIsStillUnpaidIsBackOnTheBoardAfterAPauseAndAKill) {
    const auto again = [&](const Action& end) {
        end();
        // Each start brings the coin store back to work, and the coins of the monsters would blur
        // the balance.
        Globals::coinStore->Disable();
        game->Wait(1);
    };
    Begin();
    BreakPinkPig();
    // The pig was already broken, yet its gold was not paid, so the save must still hold it in its
    // cell.
    again([&] { game->Pause(), Start(); });
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(BoardRows()[1], "# # P G # #");

    // Neither does closing the window lose a green pig that is still whole.
    for (const Action& end : {Action([&] { game->Pause(), Start(); }), Action([&] { Restart(); })}) {
        game->Tap(Driver::Cell(1, 3));
        again(end);
        EXPECT_EQ(BoardRows()[1], "# # P G # #");
    }

    const double gold = BreakPinkPig();
    Choose(COLLECT);
    again([&] { game->Pause(), Start(); });
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(BoardRows()[1], "# # . G # #");
}

TEST_F(GoldBoxTest, ClosingTheWindowPaysABrokenPigEvenUnderAnotherPopup) {
    for (const bool covered : {false, true}) {
        Begin();
        // Gold from the round before is still in the balance, so the sum is taken from here.
        const double before = Gold();
        const double gold = BreakPinkPig();
        if (covered) {
            LetVideosLoad();
            Choose(TRIPLE);
            SkipAd();
            EXPECT_EQ(Popups(), (Names{"GoldBoxDropedPopup", "NotificationPopup"}));
        }
        Restart();
        EXPECT_EQ(Gold(), before + gold) << (covered ? "covered" : "on top");
        game->Quit();
    }
}

TEST_F(GoldBoxTest, MissingOrUnfinishedVideoLeavesThePlainAmount) {
    Begin(&NoVideos);
    const double gold = BreakPinkPig();
    Choose(TRIPLE);
    game->Wait(0.5);
    EXPECT_FALSE(Mediation::IsAdShowing());
    EXPECT_EQ(Popups(), Names{"GoldBoxDropedPopup"});

    LetVideosLoad();
    TapUi(TRIPLE);
    SkipAd();
    EXPECT_TRUE(ShowsText(NOT_COMPLETED));
    // Closes the notice alone. The pig's popup stays below it with its gold unpaid.
    game->Back();
    EXPECT_EQ(Gold(), 0);
    Choose(COLLECT);
    EXPECT_EQ(Gold(), gold);
}

TEST_F(GoldBoxTest, BackKeyPressedAsTheVideoEndsCannotTakeThePlainAmountToo) {
    Begin();
    const double gold = BreakPinkPig();
    Choose(TRIPLE);
    game->Wait(PlaceholderAds::REWARDED_SECONDS + 1);
    // The video has run long enough to earn the reward. Back follows at once, before the game has
    // run another frame for the result, and must not pay the plain amount on top, which would make
    // 4 * gold.
    PlaceholderAds::Instance().Close();
    game->Back();
    game->Wait(0.5);
    game->Away(5);
    EXPECT_EQ(Gold(), 3 * gold);
}

TEST_F(GoldBoxTest, BothGoldBoostsDoubleTheAmountsAndThePowerUpDoublesTheVideoToo) {
    Begin([] { Kestrom::Settings::SetPermanentX2Gold(true); });
    PowerUpManager::Instance()->X2GoldPowerUp().ActivateInternal();
    // The largest of the three amounts is half of BASE, and two doublings make it 4 * 171.5 = 686.
    EXPECT_EQ(std::ranges::max(GoldBoxData(GoldBoxType::Chest).goldValue).Value(), 4 * BASE / 2);

    const double gold = BreakPinkPig();
    Choose(TRIPLE);
    WatchAd();
    game->Back();
    // The plain amount already contains both boosts. The video triples it and the power-up doubles
    // that once more, while the permanent boost does not count again.
    EXPECT_EQ(Gold(), 6 * gold);
}

}  // namespace
