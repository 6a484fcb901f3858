/*
 * These tests come back after an absence to the panel that offers the gold earned meanwhile, and
 * settle the offer by collecting it, doubling it with a video or tripling it with gems. The amount
 * stays pending in the session until it is settled; only then do the coins change and the pending
 * amount falls to zero. A test therefore notes the sum when it comes back, chooses an ending, and
 * checks that no popup and no pending gold remain.
 */
#include "foundation/storage/PreslessData.h"
#include "game/startup/SessionSettings.h"
#include "play/RewardTest.h"

namespace {

// Two controls share the closing method, and the number after # tells them apart: 1 is the collect
// button, 0 the cross.
constexpr const char* COLLECT = "OfflineGoldPanel.OnCloseButtonClicked#1";
constexpr const char* DOUBLE = "OfflineGoldPanel.OnWatchVideoButtonClicked";
constexpr const char* TRIPLE = "OfflineGoldPanel.OnSpendGemsClicked";

class OfflineGoldTest : public RewardTest {
protected:
    // Hides the method of the base class to fix the board: six open cells with six different
    // levels, so there is no free cell and no pair to merge.
    void Begin(const Action& prepare = {}) {
        RewardTest::Begin({"# # 1 2 # #", "# # 3 4 # #", "# # 5 6 # #"}, prepare);
    }

    // Gives the amount offered.
    double ComeBack() {
        game->Away(600);
        EXPECT_EQ(Popups(), Names{"OfflineGoldPanel"});
        EXPECT_GT(Pending(), 0);
        return Pending();
    }

    // The wait lets the payment finish. Gold is the total of coins, not the gain.
    void ExpectSettled(double gold) {
        game->Wait(1);
        EXPECT_EQ(Popups(), Names{});
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(Pending(), 0);
    }

    static double Pending() { return SessionSettings::PendingOfflineGold(); }
    static int64_t Gems() { return PreslessData::Instance().Gems(); }
};

TEST_F(OfflineGoldTest, ButtonCrossAndBackKeyPayItOnce) {
    const Action endings[] = {[&] { Choose(COLLECT); }, [&] { Choose("OfflineGoldPanel.OnCloseButtonClicked#0"); },
                              [&] { game->Back(); }};
    Begin();
    double total = 0;
    for (const Action& end : endings) {
        const double gold = ComeBack();
        // The panel shows the plain, the doubled and the tripled amount at once.
        for (const int factor : {1, 2, 3}) EXPECT_TRUE(ShowsText(SecuredDouble(factor * gold).FormattedString()));
        end();
        // The total grows inside the call, so each round also proves that the earlier ones were
        // paid once.
        ExpectSettled(total += gold);
    }
}

TEST_F(OfflineGoldTest, VideoDoublesItEvenWhenItPausesTheGame) {
    Begin();
    double total = 0;
    for (const bool pauses : {false, true}) {
        total += 2 * ComeBack();
        Choose(DOUBLE);
        game->Wait(0.5);
        // 300 seconds would be long enough to earn gold, but the ad is showing, so the total holds
        // the doubled amount and nothing more.
        if (pauses) game->Away(300);
        WatchAd();
        TapUi("CollectGoldPopup.Collect");
        ExpectSettled(total);
    }
}

TEST_F(OfflineGoldTest, MissingOrUnfinishedVideoLeavesTheOfferStanding) {
    Begin(&NoVideos);
    const double gold = ComeBack();
    Choose(DOUBLE);
    EXPECT_FALSE(Mediation::IsAdShowing());

    for (const bool pauses : {false, true}) {
        LetVideosLoad();
        Choose(DOUBLE);
        game->Wait(0.5);
        if (pauses) game->Away(1);
        SkipAd();
        // The notification lies over the panel, which is still there with its offer for the next
        // try.
        EXPECT_EQ(Popups(), (Names{"OfflineGoldPanel", "NotificationPopup"}));
        game->Back();
    }
    Choose(COLLECT);
    ExpectSettled(gold);
}

TEST_F(OfflineGoldTest, FifteenGemsTripleItAndFourteenChangeNothing) {
    Begin();
    // One gem short: the panel stays and nothing is taken or paid.
    PreslessData::Instance().SetGems(14);
    const double gold = ComeBack();
    Choose(TRIPLE);
    EXPECT_EQ(Popups(), Names{"OfflineGoldPanel"});
    EXPECT_EQ(Gems(), 14);
    EXPECT_EQ(Gold(), 0);

    PreslessData::Instance().SetGems(15);
    Choose(TRIPLE);
    EXPECT_EQ(Gems(), 0);
    // Leaving right after the purchase must neither lose the tripled gold nor pay it twice.
    game->Away(5);
    ExpectSettled(3 * gold);
}

TEST_F(OfflineGoldTest, PauseKeepsItPendingForTheNextLongAbsence) {
    Begin();
    const double first = ComeBack();
    // Too short to earn anything, but the pause closes the panel. Its gold is neither paid nor
    // lost.
    game->Away(30);
    EXPECT_EQ(Popups(), Names{});
    EXPECT_EQ(Gold(), 0);

    const double both = ComeBack();
    EXPECT_GT(both, first);
    game->Back();
    ExpectSettled(both);
}

TEST_F(OfflineGoldTest, PanelCoveredThroughAnAbsenceOffersTheNewTotal) {
    Begin();
    const double first = ComeBack();
    Choose(DOUBLE);
    SkipAd();
    // The skipped ad has left a notification over the panel, which thus cannot be the one on top
    // when the second absence adds its gold.
    game->Away(600);
    const double both = Pending();
    EXPECT_GT(both, first);

    Choose(COLLECT);
    game->Back();
    ExpectSettled(both);
}

}  // namespace
