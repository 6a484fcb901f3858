/*
 * Checks when the gift box comes and goes, what holds it back, and which power-up its video gives.
 * CatchBox waits for the box and taps it, which opens the offer, and TakeGift goes on to watch the
 * video to its end.
 */
#include "economy/boxes/BoxItem.h"
#include "economy/boxes/BoxManager.h"
#include "economy/powerups/PowerUpManager.h"
#include "platform/objects/Scene.h"
#include "platform/render/Camera.h"
#include "play/RewardTest.h"

namespace {

constexpr const char* WATCH = "GiftBoxVideoPopUp.WatchVideo";

class GiftBoxTest : public RewardTest {
protected:
    void Begin(int topLevel, const Action& prepare = {}) {
        RewardTest::Begin({"# # " + std::to_string(topLevel) + " 1c # #", "# # 1c 1c # #", "# # 1c 1c # #"}, prepare);
    }

    static bool BoxShows() { return Scene::Find<BoxItem>() != nullptr; }

    void CatchBox() {
        // ASSERT macros return without a value, so a helper that uses them has to be void.
        ASSERT_TRUE(RunUntil(&BoxShows));
        game->Wait(1);
        // The box is an object of the scene and not a control, so its position must be converted
        // to a screen point.
        game->Tap(Camera::Main()->WorldToScreenPoint(Scene::Find<BoxItem>()->Owner().Position()));
        game->Wait(0.5);
        ASSERT_EQ(Popups(), Names{"GiftBoxVideoPopUp"});
        EXPECT_FALSE(BoxShows());
    }

    void TakeGift() {
        CatchBox();
        TapUi(WATCH);
        WatchAd();
        EXPECT_EQ(Popups(), Names{});
    }

    static TimedPowerUp& Damage() { return PowerUpManager::Instance()->DamagePowerUp(); }
    static TimedPowerUp& Luck() { return PowerUpManager::Instance()->LuckyPowerUp(); }
};

TEST_F(GiftBoxTest, ComesOnScheduleAndLeavesByItself) {
    Begin(2);
    ASSERT_TRUE(RunUntil(&BoxShows));
    EXPECT_NEAR(Time::Now(), 20, 0.2);
    ASSERT_TRUE(RunUntil([] { return !BoxShows(); }));
    const double gone = Time::Now();
    EXPECT_NEAR(gone, 26.2, 0.3);
    ASSERT_TRUE(RunUntil(&BoxShows));
    // The 15 seconds count from the moment the last box left, about 26.2, and not from when it
    // came, so this one is due near 41.2.
    EXPECT_NEAR(Time::Now(), gone + 15, 0.1);
}

TEST_F(GiftBoxTest, OnlyTheVeryFirstWaitsForItsStage) {
    Begin(2);
    BoxManager::instance->levelRequired = 1000;
    EXPECT_FALSE(RunUntil(&BoxShows, 22));

    // With the first show already marked as done, the same unreachable stage no longer holds the
    // box back.
    Begin(2, [] { BoxManager::SetFirstShow(false); });
    BoxManager::instance->levelRequired = 1000;
    EXPECT_TRUE(RunUntil(&BoxShows, 22));
}

TEST_F(GiftBoxTest, OverdueOneComesAsSoonAsAVideoIsReady) {
    Begin(2, &NoVideos);
    EXPECT_FALSE(RunUntil(&BoxShows, 22));
    LetVideosLoad();
    EXPECT_TRUE(BoxShows());
}

TEST_F(GiftBoxTest, EarlyGameGetsDamageWhichASecondGiftRefreshes) {
    Begin(2);
    for (int gift = 0; gift < 2; ++gift) {
        TakeGift();
        EXPECT_TRUE(Damage().Activated());
        // On the second pass the first gift is still running. Added up, the two would leave almost
        // twice the duration.
        EXPECT_NEAR(Damage().TimeRemaining(), Damage().Duration(), 1);
        EXPECT_FALSE(Luck().Activated());
    }
}

TEST_F(GiftBoxTest, PrefersThePowerUpThatIsNotRunning) {
    Begin(9);
    TakeGift();
    // Unequal flags mean that exactly one of the two runs, whichever was picked.
    EXPECT_NE(Damage().Activated(), Luck().Activated());
    TakeGift();
    EXPECT_TRUE(Damage().Activated() && Luck().Activated());
}

TEST_F(GiftBoxTest, ClosedOfferAndUnfinishedVideoGiveNothing) {
    Begin(2);
    CatchBox();
    EXPECT_TRUE(ShowsText("3\u00a0min"));
    EXPECT_FALSE(ShowsText("+3"));
    TapUi("GiftBoxVideoPopUp.Close");

    CatchBox();
    TapUi(WATCH);
    SkipAd();
    EXPECT_EQ(Popups(), Names{"NotificationPopup"});
    EXPECT_FALSE(Damage().Activated());
}

}  // namespace
