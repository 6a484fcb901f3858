/*
 * These tests buy, watch videos for, run down and restart the timed power-ups, and check their
 * clocks, prices, HUD buttons and icons, along with the separate purchase of automatic taps. Gems
 * and the top stage are set before the game starts, since they decide what is unlocked and what
 * can be paid for. Long waits are avoided by stepping a power-up's own clock to the wanted
 * remainder, after which a frame or two lets the interface catch up. What is open or running is
 * read from the game's report and from the text on screen.
 */
#include <nlohmann/json.hpp>

#include "drive/GameReport.h"
#include "economy/achievements/AchievementSystem.h"
#include "economy/powerups/PowerUpButton.h"
#include "economy/powerups/PowerUpItemView.h"
#include "economy/powerups/PowerUpManager.h"
#include "economy/powerups/PowerUpPopup.h"
#include "economy/powerups/PowerUpToolTip.h"
#include "economy/powerups/PowerUpUIMgr.h"
#include "economy/powerups/SpeedUpCooldown.h"
#include "foundation/storage/Settings.h"
#include "game/board/Board.h"
#include "game/board/TapTap.h"
#include "game/startup/Globals.h"
#include "platform/assets/AppSettings.h"
#include "platform/device/Screen.h"
#include "platform/input/BoxCollider.h"
#include "platform/objects/Scene.h"
#include "platform/render/Camera.h"
#include "platform/sdk/PlaceholderAds.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSurvey.h"
#include "presentation/camera/CameraController.h"
#include "presentation/frames/HUD1.h"
#include "services/ads/VideoOffer.h"
#include "support/PlayTest.h"

namespace {

using Names = std::vector<std::string>;

class PowerUpPlayTest : public PlayTest {
protected:
    // The gems and stage are stored before the scene starts, and `prepare` runs last, so it can
    // override both. The one cannon has no partner to merge with.
    void StartWith(int gems, int topStage = 20, const Action& prepare = {}) {
        StartWithBoard({"# # 1 . # #", "# # . . # #", "# # . . # #"}, [&] {
            PreslessData::Instance().SetGems(gems);
            PreslessData::Instance().SetTopLevel(topStage);
            prepare();
        });
    }

    // The wait lets the popup finish opening before its buttons are tapped.
    void Open(std::string_view button) {
        TapUi(button);
        game->Wait(0.5);
    }

    // A tap without a loaded video would do nothing, so this waits for one first.
    void AskForVideo(std::string_view button) {
        ASSERT_TRUE(RunUntil(&VideoOffer::Ready));
        TapUi(button);
    }

    // Leaves a running power-up with so many seconds.
    static void WindDown(TimedPowerUp& powerUp, float seconds) {
        // Steps the clock by the difference: with 300 seconds left and 0.2 wanted, by 299.8. Where
        // more is wanted than is left, the step is negative and the clock goes up.
        static_cast<IPeriodic&>(powerUp).Step(powerUp.TimeRemaining() - seconds);
    }

    static int64_t Gems() { return PreslessData::Instance().Gems().Value(); }
    static Names Popups() { return GameReport::State()["popups"].get<Names>(); }
    static PowerUpManager& PowerUps() { return *PowerUpManager::Instance(); }
};

// What differs between the power-ups for sale, so that the same tests run on each. The texts are
// those on screen; `clockAt3725` is the clock with 3725 seconds left.
struct Sold {
    std::string id;
    std::string button;
    std::string popup;
    std::string videoLength;
    std::string idleClock;
    std::string clockAt3725;
};

class SoldPowerUpPlayTest : public PowerUpPlayTest, public testing::WithParamInterface<Sold> {
protected:
    // Looked up on each call, so it is also right after a restart. The id must belong to the
    // manager's list, and the cast throws if the power-up found cannot be extended.
    ExtendablePowerUp& PowerUp() const {
        const auto& all = PowerUps().PowerUps();
        return dynamic_cast<ExtendablePowerUp&>(**std::ranges::find(all, sold.id, &TimedPowerUp::id));
    }

    // The share that the HUD button's bar shows, or -1 while it is hidden.
    float Bar() const {
        const auto& button = *UiSurvey::Find(sold.button)->Owner().Get<PowerUpButton>();
        // -1 lies outside the range of a share, so a hidden bar cannot be mistaken for an empty
        // one.
        return button.timeSlider->ActiveSelf() ? button.timeSliderChil->FillAmount() : -1;
    }

    const Sold& sold = GetParam();
};

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. The first two clocks have no place for hours
// and show "02 : 05"; the third shows all three parts. The popup's name also names the test, so it
// must differ in each row.
INSTANTIATE_TEST_SUITE_P(Each, SoldPowerUpPlayTest,
                         testing::Values(Sold{"powerup_card_duration", "SpeedUpPowerUp.OnClickSpeedUp", "PopupX2Speed",
                                              "+5 min", "00 : 00", "02 : 05"},
                                         Sold{"powerup_auto_merge", "AutoMergePowerUp.OnClick", "AutoMergePopup",
                                              "+3 min", "00 : 00", "02 : 05"},
                                         Sold{"powerup_x2_gold", "X2GoldPowerUp.OnClick", "PopupX2Gold", "+1 h",
                                              "00 : 00 : 00", "01 : 02 : 05"}),
                         [](const auto& info) { return info.param.popup; });

TEST_P(SoldPowerUpPlayTest, UnlocksAtItsStageAndGemsFillItsClock) {
    StartWith(0, 1);
    const int64_t price = PowerUp().Price().Value();
    // One stage short of the unlocking. The wait gives the button time to notice the new stage,
    // and its tap must open nothing.
    PreslessData::Instance().SetTopLevel(PowerUp().levelRequired - 1);
    game->Wait(1.1);
    game->Tap(Driver::Ui(sold.button));
    EXPECT_EQ(Popups(), Names{});

    PreslessData::Instance().SetTopLevel(PowerUp().levelRequired);
    game->Wait(1.1);
    Open(sold.button);
    EXPECT_TRUE(ShowsText(sold.idleClock));
    EXPECT_TRUE(ShowsText(sold.videoLength));

    // One gem short: no gem is taken, the power-up stays off and its bar hidden.
    PreslessData::Instance().SetGems(price - 1);
    TapUi(sold.popup + ".PayGems");
    EXPECT_EQ(Gems(), price - 1);
    EXPECT_FALSE(PowerUp().Activated());
    EXPECT_EQ(Bar(), -1);

    // Enough for two purchases, leaving the price and then zero. Each fills the clock to its
    // maximum, however much was left on it.
    PreslessData::Instance().SetGems(2 * price);
    for (const int64_t left : {price, int64_t(0)}) {
        TapUi(sold.popup + ".PayGems");
        EXPECT_EQ(Gems(), left);
        EXPECT_NEAR(PowerUp().TimeRemaining(), PowerUp().maxDuration, 0.1);
        EXPECT_NEAR(Bar(), 1, 0.01);
        // The half second keeps the two frames that follow from taking the clock below 3725.
        WindDown(PowerUp(), 3725.5f);
        game->RunFrames(2);
        EXPECT_TRUE(ShowsText(sold.clockAt3725));
        // That may stand above the maximum, where no purchase could add time.
        WindDown(PowerUp(), PowerUp().maxDuration / 2);
        game->RunFrames(1);
    }

    // Here the clock runs out by itself, to check the end as a player sees it.
    WindDown(PowerUp(), 0.2f);
    game->Wait(0.3);
    EXPECT_FALSE(PowerUp().Activated());
    EXPECT_TRUE(ShowsText(sold.idleClock));
    EXPECT_EQ(Bar(), -1);
    TapUi(sold.popup + ".Close");
    EXPECT_EQ(Popups(), Names{});
}

TEST_P(SoldPowerUpPlayTest, GemsBuyNothingWhileTheClockIsFull) {
    StartWith(0);
    const int64_t price = PowerUp().Price().Value();
    // The price is known only once the game runs, so the gems are set after the start.
    PreslessData::Instance().SetGems(3 * price);
    Open(sold.button);
    TapUi(sold.popup + ".PayGems");
    EXPECT_FALSE(Reachable(sold.popup + ".PayGems"));
    game->Tap(Driver::Ui(sold.popup + ".PayGems"));
    // Calls the popup directly, past the disabled button, to show that the purchase itself refuses
    // a full clock. Of the three prices only the first has been spent.
    dynamic_cast<PowerUpPopup&>(*HUD1::instance->Current()).PayGems();
    EXPECT_EQ(Gems(), 2 * price);

    // One second of room is enough to make the purchase possible again.
    WindDown(PowerUp(), PowerUp().maxDuration - 1);
    game->RunFrames(1);
    EXPECT_TRUE(Reachable(sold.popup + ".PayGems"));
    TapUi(sold.popup + ".PayGems");
    EXPECT_EQ(Gems(), price);
}

TEST_P(SoldPowerUpPlayTest, EachWatchedVideoAddsOneDurationThatSurvivesARestart) {
    StartWith(100);
    Open(sold.button);
    AskForVideo(sold.popup + ".WatchVideo");
    // A skipped video adds no time and puts a notice over the popup, which is still open
    // underneath.
    SkipAd();
    EXPECT_FALSE(PowerUp().Activated());
    EXPECT_EQ(Popups(), (Names{sold.popup, "NotificationPopup"}));
    game->Back();
    game->Wait(0.5);

    AskForVideo(sold.popup + ".WatchVideo");
    WatchAd();
    EXPECT_NEAR(PowerUp().TimeRemaining(), PowerUp().Duration(), 1);
    AskForVideo(sold.popup + ".WatchVideo");
    WatchAd();
    // The clock goes on running while the second video is awaited, hence the wider margin.
    EXPECT_NEAR(PowerUp().TimeRemaining(), 2 * PowerUp().Duration(), 15);
    EXPECT_EQ(Gems(), 100);

    const float left = PowerUp().TimeRemaining();
    // An hour passes while the game is closed and must not be taken from the clock: the bar shows
    // the same share as before.
    Restart(3600);
    EXPECT_TRUE(PowerUp().Activated());
    EXPECT_NEAR(Bar(), left / PowerUp().maxDuration, 0.001);
}

TEST_F(PowerUpPlayTest, VideoButtonsDoNothingWithoutAVideo) {
    // Set before the start, so that no video is ever loaded in this game.
    StartWith(0, 20, [] { AppSettings::Override("rewarded_ads", false); });
    // The button on the HUD, the popup it opens, and the ending that makes the popup's name into
    // the name of its video button.
    const Names offers[] = {{"X2GoldPowerUp.OnClick", "PopupX2Gold", ".WatchVideo"},
                            {"HoldTapping.OnHoldTapClicked", "HoldTappingPopup", ".OnWatchVideoButtonClicked"}};
    for (const Names& offer : offers) {
        Open(offer[0]);
        TapUi(offer[1] + offer[2]);
        game->Wait(2);
        EXPECT_FALSE(PlaceholderAds::Instance().Showing());
        // The popup stays open, so a tap that finds no video does not cost the player the offer.
        EXPECT_EQ(Popups(), Names{offer[1]});
        game->Back();
    }
    EXPECT_TRUE(GameReport::State()["powerUps"].empty());
    EXPECT_FALSE(Kestrom::Settings::HoldTapping());
}

TEST_F(PowerUpPlayTest, TheGenericOfferStartsAPowerUpOrItsTimeAgain) {
    StartWith(0);
    TimedPowerUp& damage = PowerUps().DamagePowerUp();
    // In the second round the power-up is already running. Its clock then stands at one duration
    // again, not at two.
    for (int round = 0; round < 2; ++round) {
        Scene::Find<PowerUpItem>()->ShowPopup(damage);
        game->Wait(0.5);
        EXPECT_TRUE(ShowsText(damage.Description()));
        AskForVideo("VideoPopup.WatchVideo");
        WatchAd();
        EXPECT_NEAR(damage.TimeRemaining(), damage.Duration(), 1);
    }
}

TEST_F(PowerUpPlayTest, TheLuckyLabelFollowsTheBoostToItsEnd) {
    StartWith(0);
    EXPECT_TRUE(ShowsText("Luck: normal"));
    PowerUps().LuckyPowerUp().Activate();
    EXPECT_TRUE(ShowsText("Luck: high"));
    WindDown(PowerUps().LuckyPowerUp(), 0);
    // The label changes in the frames after the clock has run out, not at the moment of the step.
    game->RunFrames(2);
    EXPECT_TRUE(ShowsText("Luck: normal"));
}

// The press begins on an interface button and is let go over the area, which must not count as a
// click. A press and release on the area itself counts once.
TEST_F(PowerUpPlayTest, AnAreaClicksOnceForAPressThatTheInterfaceDidNotTake) {
    StartWith(0);
    Object& area = Scene::Create("Area");
    // Large enough to lie under the whole view, so the point tapped is certain to hit it.
    area.Add<BoxCollider>(float2(100));
    int clicks = 0;
    area.Add<SpeedUpCooldown>().onClick += [&] { ++clicks; };

    // A point clear of the interface; on a screen of 540 by 960 it is 162, 672.
    const float2 sky = float2(Screen::Size()) * float2(0.3f, 0.7f);
    game->Drag(Driver::Ui("TapTap.OnClick"), sky);
    EXPECT_EQ(clicks, 0);
    game->Tap(sky);
    EXPECT_EQ(clicks, 1);
}

class PowerUpIconPlayTest : public PowerUpPlayTest {
protected:
    static std::vector<PowerUpItemView*> ShownIcons() {
        return PowerUpUIMgr::instance->Owner().GetAllInChildren<PowerUpItemView>();
    }

    // The icons live in the world, while taps are given in pixels of the screen.
    static float2 PointOf(const PowerUpItemView* icon) {
        return Camera::Main()->WorldToScreenPoint(icon->Owner().Position());
    }

    // The outer rectangle is widened by a thousandth on each side, so that rounding does not fail
    // one that touches the edge.
    static bool Within(const Rect& inner, const Rect& outer) {
        const Rect slack{outer.min - 0.001f, outer.max + 0.001f};
        return slack.Contains(inner.min) && slack.Contains(inner.max);
    }
};

TEST_F(PowerUpIconPlayTest, AnIconShowsWhileItsPowerUpRunsAndExplainsItself) {
    StartWith(0);
    EXPECT_TRUE(ShownIcons().empty());
    PowerUps().DamagePowerUp().Activate();
    // The icon must come back for a power-up that was already running when the scene was built,
    // not only at its start.
    Restart();
    ASSERT_EQ(ShownIcons().size(), 1u);

    TimedPowerUp& gold = PowerUps().X2GoldPowerUp();
    gold.Activate();
    // Parts of a second are cut off and not rounded: 3725.9 shows as 01:02:05.
    WindDown(gold, 3725.9f);
    ASSERT_EQ(ShownIcons().size(), 2u);
    game->Tap(PointOf(ShownIcons()[0]));
    EXPECT_TRUE(ShowsText("Double Damage"));
    // The second tooltip takes the place of the first; the two are never up together.
    game->Tap(PointOf(ShownIcons()[1]));
    EXPECT_FALSE(ShowsText("Double Damage"));
    EXPECT_TRUE(ShowsText(gold.Description()));
    EXPECT_TRUE(ShowsText("01:02:05"));

    WindDown(gold, 0);
    game->RunFrames(3);
    EXPECT_EQ(ShownIcons().size(), 1u);
    EXPECT_FALSE(ShowsText("01:02:05"));
    // A tap on the board must leave no tooltip of the power-up that has ended.
    game->Tap(Driver::Cell(2, 2));
    EXPECT_FALSE(ShowsText(gold.Description()));
}

// Goes through three screen shapes and, in each, through the camera's steps from nearest to
// widest. At each step every icon must lie within the view, answer a tap with its own tooltip, and
// have that tooltip fit in too.
TEST_F(PowerUpIconPlayTest, EveryIconAndItsTooltipStayInReachAtEveryZoomStepAndShape) {
    for (const int2& size : {int2(540, 960), int2(720, 960), int2(480, 960)}) {
        options.screenSize = size;
        StartWith(0);
        PowerUpUIMgr& manager = *PowerUpUIMgr::instance;
        manager.ActiveAllPowerUp();
        TapTap::instance->StopCooldown();  // a merge to a new level would open a popup
        ASSERT_EQ(ShownIcons().size(), PowerUps().PowerUps().size());

        for (int step = 0; step < CameraController::STEPS; ++step) {
            // The camera's step follows the number of open cells, so cells are opened until it is
            // reached. The bound of 36, a full board of six by six, ends the loop if the step
            // never comes, and the assertion then reports it.
            for (int cell = 0; cell < 36 && CameraController::instance->CurrentChangeIndex() < step; ++cell)
                Board::Instance().Expand();
            ASSERT_EQ(CameraController::instance->CurrentChangeIndex(), step);
            // Lets the zoom come to rest, as the positions are read right after.
            game->Wait(1.2);
            for (const PowerUpItemView* icon : ShownIcons()) {
                SCOPED_TRACE(testing::Message() << size.x << " wide, step " << step << ", " << icon->powerUpId);
                EXPECT_TRUE(Within(icon->Owner().Get<BoxCollider>()->Bounds(), Camera::Main()->VisibleRect()));
                game->Tap(PointOf(icon));
                EXPECT_TRUE(manager.IsShowToolTip() && manager.CurrentToolTipPU() == icon);
                // The tooltip is measured against the camera that draws it, which need not be the
                // main one used for the icon.
                EXPECT_TRUE(Within(manager.toolTip->WorldRect(), Camera::Showing(*manager.toolTip)->VisibleRect()));
            }
        }
    }
}

class HoldTappingPlayTest : public PowerUpPlayTest {
protected:
    static constexpr const char* BUTTON = "HoldTapping.OnHoldTapClicked";

    void Buy() {
        Open(BUTTON);
        TapUi("HoldTappingPopup.OnSpendGemsClicked");
    }

    // Released off the button, so that only the automatic taps count.
    double TapsFromHolding(double seconds) {
        // The taps are read from the achievement that counts them, as the difference before and
        // after, so earlier taps do not matter.
        const auto& all = AchievementSystem::Instance().GetAllAchievement();
        const Achievement& taps = **std::ranges::find(all, "achievement_tap", &Achievement::id);
        const double before = double(taps.Current());
        game->Press(Driver::Ui("TapTap.OnClick"));
        game->Wait(seconds);
        // Moved away first, since a release on the button would count as a tap of its own.
        game->Move({5, 500});
        game->Release();
        return double(taps.Current()) - before;
    }
};

TEST_F(HoldTappingPlayTest, TenGemsBuyThirtySecondsOfAutomaticTaps) {
    StartWith(9);
    // Without the purchase, holding the button taps nothing.
    EXPECT_EQ(TapsFromHolding(0.7), 0);
    Buy();
    // Nine gems are one short. The popup stays open, so the next purchase is made from it without
    // opening it again.
    EXPECT_EQ(Gems(), 9);
    EXPECT_TRUE(ShowsText("For 30 seconds"));
    EXPECT_FALSE(Kestrom::Settings::HoldTapping());

    PreslessData::Instance().SetGems(10);
    TapUi("HoldTappingPopup.OnSpendGemsClicked");
    const double boughtAt = Time::RealNow();
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(ShowsText("OFF"));
    // While the time runs, the button opens no second offer.
    Open(BUTTON);
    EXPECT_EQ(Popups(), Names{});
    EXPECT_EQ(TapsFromHolding(0.7), 3);

    // The limit of 40 only keeps a failure from waiting forever; the exact length is checked
    // below, from the moment of purchase.
    ASSERT_TRUE(RunUntil([] { return !Kestrom::Settings::HoldTapping(); }, 40));
    EXPECT_NEAR(Time::RealNow() - boughtAt, 30, 0.1);
    EXPECT_TRUE(ShowsText("OFF"));
}

TEST_F(HoldTappingPlayTest, TheOfferComesBackUntilAVideoIsWatched) {
    StartWith(10);
    Open(BUTTON);
    AskForVideo("HoldTappingPopup.OnWatchVideoButtonClicked");
    // The popup closes as the video starts and returns only if the video was skipped.
    EXPECT_EQ(Popups(), Names{});
    SkipAd();
    EXPECT_EQ(Popups(), Names{"HoldTappingPopup"});
    EXPECT_FALSE(Kestrom::Settings::HoldTapping());

    AskForVideo("HoldTappingPopup.OnWatchVideoButtonClicked");
    WatchAd();
    EXPECT_EQ(Popups(), Names{});
    EXPECT_TRUE(Kestrom::Settings::HoldTapping());
    EXPECT_EQ(Gems(), 10);
}

TEST_F(HoldTappingPlayTest, EachSceneStartsWithItOffWhileTimedPowerUpsGoOn) {
    // Enough for two purchases of ten, one before the restart and one before the change of scene.
    StartWith(20);
    PowerUps().X2GoldPowerUp().Activate();
    Buy();
    Restart();
    EXPECT_FALSE(Kestrom::Settings::HoldTapping());
    EXPECT_TRUE(ShowsText("OFF"));

    Buy();
    ASSERT_TRUE(Kestrom::Settings::HoldTapping());
    // This reference turns empty when the old scene is destroyed, which tells when the new one has
    // taken over. The pointer in `instance` could not show that by itself.
    const Ref<PowerUpUIMgr> oldScene = PowerUpUIMgr::instance;
    Globals::Prestige();
    ASSERT_TRUE(RunUntil([&] { return !oldScene; }, 10));
    EXPECT_FALSE(Kestrom::Settings::HoldTapping());
    // The new scene shows an icon again, so the doubled gold was still running through both
    // changes.
    EXPECT_TRUE(PowerUpUIMgr::instance->Owner().GetInChildren<PowerUpItemView>());
}

}  // namespace
