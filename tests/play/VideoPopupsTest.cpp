/*
 * Drives the video offer and the sponsor popup through real taps, with placeholder ads standing
 * behind them. The offer is tested from no video to a rewarded one. The sponsor popup is tested
 * over the card shop, where it must leave the shop open whether its ad plays or fails.
 */
#include <gmock/gmock.h>

#include "play/RewardTest.h"
#include "presentation/frames/HUD1.h"
#include "services/ads/VideoPopup.h"
#include "services/ads/WatchVideoButton.h"
#include "support/Journals.h"

namespace {

class VideoPopupsTest : public RewardTest {
protected:
    void Begin(const Action& prepare = {}) {
        RewardTest::Begin({"# # 2 1c # #", "# # 1c 1c # #", "# # 1c 1c # #"}, prepare);
    }

    void OpenShopWhenAnInterstitialIsDue() {
        ASSERT_TRUE(RunUntil(&Mediation::CanShowInterstitial, 80));
        TapUi("BottomBanner.ShowCardShopPopup");
        EXPECT_EQ(Popups(), (Names{"CardShopPopup", "SponsorAdsPopup"}));
    }
};

TEST_F(VideoPopupsTest, OfferWaitsForAVideoAndItsButtonShowsWhenOneIsReady) {
    Begin(&NoVideos);
    Journals journals(folder.Path());
    journals.Skip();
    int rewards = 0;
    HUD1::instance->ShowVideoPopup({Mediation::VideoHandler::Type::POWERUP_DAMAGE, [&] { ++rewards; }, {}, {}});
    const auto& sign = *HUD1::instance->videoPopup->Owner().GetInChildren<WatchVideoButton>();
    EXPECT_FALSE(sign.videoAvailable->ActiveSelf());

    // With no video ready the press is still journalled, but the popup stays and no reward is
    // given.
    Choose("VideoPopup.WatchVideo");
    EXPECT_EQ(Popups(), Names{"VideoPopup"});
    EXPECT_THAT(journals.Game(), testing::Contains(testing::HasSubstr("POPUP_CLICK_WATCH")));

    LetVideosLoad();
    EXPECT_TRUE(sign.videoAvailable->ActiveSelf());
    TapUi("VideoPopup.WatchVideo");
    WatchAd();
    // The popup closes after the ad, and the reward callback has run exactly once by then.
    EXPECT_EQ(Popups(), Names{});
    EXPECT_EQ(rewards, 1);
}

TEST_F(VideoPopupsTest, SponsorPopupGivesWayToOneInterstitialEvenWhenClosedEarly) {
    Begin();
    int shown = 0;
    for (const bool closedEarly : {false, true}) {
        OpenShopWhenAnInterstitialIsDue();
        if (closedEarly) game->Back();
        WatchAd();
        EXPECT_EQ(Popups(), Names{"CardShopPopup"});
        // The count goes to 1 and then 2, so closing early neither skips the interstitial nor
        // plays a second one.
        EXPECT_EQ(Mediation::WatchInterstitialCount(), ++shown);
        // Closes the shop, so that the next round can open it from the board again.
        game->Back();
    }
}

TEST_F(VideoPopupsTest, SponsorPopupWhoseAdFailsCanBeClosed) {
    Begin();
    PlaceholderAds::Instance().FailDisplays(AdSdk::Kind::Interstitial, 1);
    OpenShopWhenAnInterstitialIsDue();
    game->Wait(3);
    TapUi("SponsorAdsPopup.OnCloseButtonClicked");
    EXPECT_EQ(Popups(), Names{"CardShopPopup"});
}

}  // namespace
