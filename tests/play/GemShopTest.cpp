/*
 * Plays the gem shop: piece offers whose price rises, chests with a reveal, and the two countdowns
 * after which the deals renew. The fixture starts with a level 8 cannon and chosen gems, then
 * offers shortcuts to the first offer and the wooden chest. Purchases are credited at once and
 * shown afterwards, so the tests compare the balances with what the popups reveal. For the timed
 * parts they restart the game at a chosen moment.
 */
#include "drive/LocalTimeServer.h"
#include "economy/chests/ChestManager.h"
#include "economy/shops/ChestPopup.h"
#include "game/battle/Arena.h"
#include "game/battle/Monster.h"
#include "platform/objects/Scene.h"
#include "platform/ui/Text.h"
#include "play/ShopTest.h"
#include "presentation/frames/HUD1.h"
#include "presentation/localization/Keys.h"
#include "presentation/localization/Localizer.h"

namespace {

class GemShopTest : public ShopTest {
protected:
    // Also the upper bound of the loops below, so pieces of a higher cannon would be missed by
    // both maps.
    static constexpr int BEST_LEVEL = 8;

    void StartInShop(int64_t gems, const Action& prepare = {}) {
        StartWithCannon(BEST_LEVEL, 0, gems, prepare);
        OpenShop();
    }

    void OpenShop() { Tap("BottomBanner.ShowGemShopPopup"); }

    // Looked up on each call, because a renewal or a restart can replace the deal. The deal must
    // hold at least one item.
    static PieceOffer& FirstOffer() { return *PieceManager::Instance()->CurrentDeal()->Items().front(); }
    static Chest& WoodenChest() { return *ChestManager::Instance()->Item("chest_wooden"); }
    static int64_t Relics() { return PreslessData::Instance().Relics(); }

    static std::map<int, int> PiecesByLevel() {
        std::map<int, int> owned;
        for (int level = 1; level <= BEST_LEVEL; ++level) {
            // Levels without pieces are left out, so the result can be compared directly with the
            // map of what a reveal showed.
            if (PieceOf(level).CurrentPieces() > 0) owned[level] = PieceOf(level).CurrentPieces();
        }
        return owned;
    }

    // Taps through the reveal from its relics on, and gives the pieces that it showed.
    std::map<int, int> RevealPieces() {
        std::map<int, int> shown;
        // The first tap leaves the relics, and each later one turns to the next piece. The loop
        // ends when "Tap to continue" is gone, which is after the last piece.
        for (Tap("ChestPopup.ShowPieceResult"); Shows("Tap to continue"); Tap("ChestPopup.ShowPieceResult")) {
            const auto texts = UiSurvey::Texts();
            const auto amount = std::ranges::find_if(texts, [](const auto& t) { return t.text.starts_with("+"); });
            for (int level = 1; level <= BEST_LEVEL; ++level) {
                // Adds up, in case the same cannon is shown twice. The conversion accepts the
                // leading plus sign, so "+3" counts as 3.
                if (Shows(Localizer::GetString(_Keys::CannonName(level)))) shown[level] += std::stoi(amount->text);
            }
        }
        return shown;
    }
};

TEST_F(GemShopTest, StaysShutBelowLevelSix) {
    StartWithCannon(5, 0, 1000);
    OpenShop();
    EXPECT_TRUE(ShowsText("Unlock a level 6 cannon"));
    // The shop does open, but with neither offers nor chests, only the hint about what unlocks it.
    EXPECT_FALSE(UiSurvey::Find("DealItemView.Purchase") || UiSurvey::Find("ChestView.OnClickShowChestPopup"));
    Tap("GemShopPopup.OnCloseButtonClicked");
    EXPECT_EQ(Popups(), Names{});
}

TEST_F(GemShopTest, PiecesGetDearerUntilTheGemsRunOutAndEachIsSaved) {
    // Enough for exactly three pieces at 30, 35 and 40. That leaves 75, 40 and 0 gems, and the
    // fourth tap must be refused.
    StartInShop(30 + 35 + 40);
    const int level = FirstOffer().GetPiece().cardLevel;
    Tap("DealItemView.Purchase#0");
    for (const int gemsLeft : {75, 40, 0, 0}) {
        Tap("CardDetailPopup.OnClickBuy");
        EXPECT_EQ(Gems(), gemsLeft);
    }
    EXPECT_TRUE(Shows("Not enough gems"));

    game->Back();
    EXPECT_EQ(Popups(), Names{"GemShopPopup"});
    EXPECT_TRUE(Reachable("DealItemView.Purchase#0"));
    EXPECT_TRUE(Shows("3/5") && Shows("45"));

    Start();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(PiecesByLevel(), (std::map<int, int>{{level, 3}}));
    // The raised price is stored with the offer: after 30, 35 and 40 comes 45, even in a new
    // session.
    EXPECT_EQ(FirstOffer().Price().Value(), 45);
}

TEST_F(GemShopTest, AChestRevealsWhatItCreditedAndIgnoresTheBackKeyMeanwhile) {
    StartInShop(700);
    Tap("ChestView.OnClickShowChestPopup#2");
    const double goldBefore = Gold();
    TapUi("ChestPopup.OnClickBuy");
    const double gold = Gold() - goldBefore;
    // Taken before the reveal goes on. The pieces are already owned here, so breaking off the
    // reveal could not lose them.
    const std::map<int, int> pieces = PiecesByLevel();
    EXPECT_EQ(Gems(), 0);
    EXPECT_GT(gold, 0);
    EXPECT_FALSE(Reachable("ChestPopup.ShowBeanResult"));

    // Not even after another popup has covered the reveal.
    HUD1::instance->ShowNotification("", "", false);
    // While the reveal runs, the first press may close the notification, but neither may close the
    // chest.
    for (int press = 0; press < 2; ++press) game->Back(), game->Wait(0.5);
    EXPECT_TRUE(Shows("Gold") && Shows(SecuredDouble(gold).FormattedString()));

    Tap("ChestPopup.ShowBeanResult");
    EXPECT_EQ(Relics(), 4);
    EXPECT_TRUE(Shows("Relics") && Shows("4"));
    // What the pages showed, added up per cannon, must equal what was credited at the purchase.
    EXPECT_EQ(RevealPieces(), pieces);
    EXPECT_GE(pieces.size(), 4u);

    EXPECT_TRUE(Reachable("ChestView.OnClickShowChestPopup#2"));
    game->Back();
    EXPECT_EQ(Popups(), Names{});
}

TEST_F(GemShopTest, AChestOnOfferShowsTheNewStagesContentsAsSoonAsTheBossIsBeaten) {
    StartInShop(0, [] { Kestrom::Settings::SetCurrentRace(55, 10, true); });
    Tap("ChestView.OnClickShowChestPopup#0");
    const SecuredDouble goldBefore = WoodenChest().Gold();

    Arena& arena = *Arena::current;
    // Not a pure check: each poll during a fight also kills the monster, which drives the race
    // from stage 55 to 56.
    const auto stagePassed = [&arena] {
        if (arena.State() == FightingState::FIGHTING) arena.AttackDamage(arena.monster->MonsterHp(), false, false);
        return Kestrom::Settings::CurrentLevel() == 56;
    };
    ASSERT_TRUE(RunUntil(stagePassed, 40));

    // The popup has stayed open all the while, so its texts must have been refreshed without being
    // opened again.
    const ChestPopup& popup = *Scene::FindAll<ChestPopup>().front();
    EXPECT_GT(WoodenChest().Gold(), goldBefore);
    EXPECT_EQ(popup.goldTxt->GetText(), WoodenChest().Gold().FormattedString());
    EXPECT_EQ(popup.beanTxt->GetText(), "3");
}

TEST_F(GemShopTest, ARefusedChestChangesNothingAndTheBackKeyStillWorks) {
    // One gem short of the price of 200.
    StartInShop(199);
    Tap("ChestView.OnClickShowChestPopup#0");
    Tap("ChestPopup.OnClickBuy");
    EXPECT_EQ(Gems(), 199);
    EXPECT_EQ(Relics(), 0);
    EXPECT_TRUE(PiecesByLevel().empty());
    EXPECT_EQ(WoodenChest().PurchasedTimes(), 0);

    game->Back();
    EXPECT_TRUE(Reachable("ChestView.OnClickShowChestPopup#0"));
}

TEST_F(GemShopTest, AChestSellsOutAtItsThirdPurchase) {
    StartInShop(1000);
    for (int purchase = 0; purchase < 3; ++purchase) {
        // Checked before each of the three purchases, so the chest may not sell out early. 1000
        // less 3 times 200 leaves the 400 checked below.
        EXPECT_FALSE(Shows("Sold out"));
        Tap("ChestView.OnClickShowChestPopup#0");
        Tap("ChestPopup.OnClickBuy");
        Tap("ChestPopup.ShowBeanResult");
        RevealPieces();
    }
    EXPECT_EQ(Gems(), 400);
    EXPECT_TRUE(Shows("Sold out"));
    EXPECT_FALSE(Reachable("ChestView.OnClickShowChestPopup#0"));
}

TEST_F(GemShopTest, BothDealsCountDownAndRenewWhileTheShopIsOpen) {
    StartInShop(0);
    // The texts stop before the last digit, so the seconds that pass while the shop opens do not
    // matter.
    EXPECT_TRUE(ShowsText("New deals in 59:5") && ShowsText("New deals in 23:59:5"));

    // Comes back shortly before a renewal, to an offer that was bought from and a chest that is sold out.
    const auto returnAhead = [this](double secondsToRenewal) {
        // One purchase raises the price from 30 to 35, which marks the old offer: as long as 35 is
        // shown, the deal has not been renewed.
        FirstOffer().Purchase();
        WoodenChest().SetPurchasedTimes(3);
        // Restarts 8 seconds before the renewal. The 2 seconds of waiting leave about 6 on the
        // countdown, and the 7 that the callers wait go past zero.
        Restart(secondsToRenewal - 8);
        game->Wait(2);
        HUD1::instance->DismissAllFrames();
        OpenShop();
        EXPECT_TRUE(ShowsText("New deals in 00:0") && Shows("Sold out"));
    };

    returnAhead(PieceManager::Instance()->TimeToNextCardDeal());
    EXPECT_TRUE(Shows("35"));
    game->Wait(7);
    EXPECT_FALSE(Shows("35"));
    // The hourly renewal replaces the piece offers only; the chest stays sold out until its own
    // daily one.
    EXPECT_TRUE(ShowsText("New deals in 59:5") && Shows("Sold out"));

    returnAhead(ChestManager::Instance()->TimeToNextTreasure());
    game->Wait(7);
    EXPECT_TRUE(ShowsText("New deals in 23:59:5"));
    EXPECT_TRUE(Reachable("ChestView.OnClickShowChestPopup#0"));
}

TEST_F(GemShopTest, WithoutAClockTheOffersStandAndNeverRenew) {
    StartInShop(0);
    FirstOffer().Purchase();
    WoodenChest().SetPurchasedTimes(3);
    game->Quit();
    Kill();

    // Two days, more than both countdowns, so with a working clock both deals would have been
    // renewed.
    options.virtualUtc += 2 * 86400;
    // Answers with a text that is no time. It is a local of the test, so it keeps answering until
    // the end.
    const LocalTimeServer broken([] { return "no time"; });
    Start([&] { broken.Use(); });
    game->Wait(2);
    HUD1::instance->DismissAllFrames();
    OpenShop();
    // The old price of 35 and the sold out chest both remain, and a hint takes the place of the
    // countdowns.
    EXPECT_TRUE(Shows("Go online for new deals") && Shows("35") && Shows("Sold out"));
    EXPECT_FALSE(ShowsText("New deals in"));
}

}  // namespace
