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
    void Begin(int topLevel) {
        RewardTest::Begin({"# # " + std::to_string(topLevel) + " 1c # #", "# # 1c 1c # #", "# # 1c 1c # #"},
                          [] { BoxManager::SetFirstShow(false); });
    }

    static bool BoxShows() { return Scene::Find<BoxItem>() != nullptr; }

    void CatchBox() {
        ASSERT_TRUE(RunUntil(&BoxShows));
        game->Wait(1);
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
    EXPECT_NEAR(Time::Now(), gone + 15, 0.1);
}

TEST_F(GiftBoxTest, FirstOneWaitsForAWonStageAndEveryOneForAVideo) {
    RewardTest::Begin({"# # 1c 1c # #", "# # 1c 1c # #", "# # 1c 1c # #"});
    EXPECT_FALSE(RunUntil(&BoxShows, 22));

    Start([] {
        Kestrom::Settings::SetCurrentLevel(1);
        NoVideos();
    });
    EXPECT_FALSE(RunUntil(&BoxShows, 22));
    LetVideosLoad();
    EXPECT_TRUE(BoxShows());
}

TEST_F(GiftBoxTest, EarlyGameGetsDamageWhichASecondGiftRefreshes) {
    Begin(2);
    for (int gift = 0; gift < 2; ++gift) {
        TakeGift();
        EXPECT_TRUE(Damage().Activated());
        EXPECT_NEAR(Damage().TimeRemaining(), Damage().Duration(), 1);
        EXPECT_FALSE(Luck().Activated());
    }
}

TEST_F(GiftBoxTest, PrefersThePowerUpThatIsNotRunning) {
    Begin(9);
    TakeGift();
    EXPECT_NE(Damage().Activated(), Luck().Activated());
    TakeGift();
    EXPECT_TRUE(Damage().Activated() && Luck().Activated());
}

TEST_F(GiftBoxTest, ClosedOfferAndUnfinishedVideoGiveNothing) {
    Begin(2);
    CatchBox();
    EXPECT_TRUE(ShowsText("3 min"));
    EXPECT_FALSE(ShowsText("+3"));
    TapUi("GiftBoxVideoPopUp.Close");

    CatchBox();
    TapUi(WATCH);
    SkipAd();
    EXPECT_EQ(Popups(), Names{"NotificationPopup"});
    EXPECT_FALSE(Damage().Activated());
}

}  // namespace
