/*
 * Plays the card shop through its real buttons and checks what a visit changes: gold, gems, board
 * cells, open popups and stored purchase counts. The fixture adds card shop queries to ShopTest,
 * whose helpers start the game, tap and restart. A test sets up a board or a best cannon with gold
 * and gems, opens the shop, acts, and compares readings taken before and after. Game state sits
 * behind static accessors, so the order of arranging, reading and tapping decides what a check
 * proves.
 */
#include "economy/achievements/AchievementSystem.h"
#include "economy/artifacts/ArtifactManager.h"
#include "economy/pieces/CannonInfo.h"
#include "economy/powerups/PowerUpDamage.h"
#include "economy/powerups/PowerUpManager.h"
#include "economy/shops/CardShopPopup.h"
#include "economy/shops/GameData.h"
#include "game/battle/DamageCalculator.h"
#include "game/board/Game.h"
#include "platform/assets/AppSettings.h"
#include "platform/objects/Scene.h"
#include "platform/ui/Control.h"
#include "platform/ui/Text.h"
#include "play/ShopTest.h"
#include "presentation/frames/HUD1.h"

using Kestrom::Settings;

namespace {

class CardShopTest : public ShopTest {
protected:
    void OpenShop() { Tap("BottomBanner.ShowCardShopPopup"); }

    // The suffix counts from zero and the first row is level 2, so level 4 becomes
    // "CardItem.Purchase#2". Level 1 would give "#-1", so pass 2 or more.
    static std::string Row(std::string_view operation, int level) {
        return "CardItem." + std::string(operation) + "#" + std::to_string(level - 2);
    }

    // Compares whole cell texts, so the letter after the level matters: two purchases of level 4
    // are expected as "4s", while a card earned by a video is expected as "2v".
    static int Count(std::string_view cell) {
        return int(std::ranges::count(Names(GameReport::State()["cells"]), cell));
    }
    static int Bought(int level) { return GameData::Instance().GetCardPurchaseTimes(level); }

    // 0 when no row offers one.
    static int VideoLevel() {
        // The level comes from the CardItem above the button, so callers learn which row holds the
        // offer now, not just that one exists.
        const Control* const button = UiSurvey::Find("CardItem.WatchVideo");
        return button ? button->Owner().GetInParents<CardItem>()->Level() : 0;
    }

    static void FillBoard() {
        // The call in the condition does the work: each success adds a card, and the first failure
        // ends the loop.
        while (Game::instance->AddNewCardLevel()) {
        }
    }

    // Leaves the cells empty but waiting. That is a different refusal from a full board, and the
    // table of refusals expects no notification for it.
    static void MakeFreeCellsBusy() {
        for (Board::Cell* cell : Board::Instance().EmptyCells()) cell->waiting = true;
    }
};

TEST_F(CardShopTest, OpensWithTheFirstMerge) {
    // The only two cards are equal neighbours, so a single drag makes the first merge of the game.
    StartWithBoard({"# # 1 1 # #", "# # . . # #", "# # . . # #"});
    game->Wait(0.5);
    EXPECT_FALSE(Reachable("BottomBanner.ShowCardShopPopup"));
    // Calls the frame directly because the button is out of reach. This shows that the shop itself
    // stays shut, not just its button.
    HUD1::instance->ShowCardShopPopup();
    EXPECT_EQ(Popups(), Names{});
    EXPECT_EQ(HUD1::instance->cardShopPopup->GetHighestCardLevelUnlocked(), 0);

    // Row 0, columns 2 and 3 hold the two 1s. Their merge gives a level 2 card, which moves the
    // highest unlocked level from 0 to 2.
    game->Drag(Driver::Cell(0, 2), Driver::Cell(0, 3));
    game->Wait(2);
    // Frames opened by the merge would otherwise appear in the exact popup list checked below.
    HUD1::instance->DismissAllFrames();
    OpenShop();
    EXPECT_EQ(Popups(), Names{"CardShopPopup"});
    EXPECT_EQ(HUD1::instance->cardShopPopup->GetHighestCardLevelUnlocked(), 2);
    EXPECT_TRUE(Shows("Powder Keg"));
    EXPECT_FALSE(Shows("Twin Bamboo"));
    EXPECT_FALSE(Reachable(Row("ShowCannonInfo", 3)));
}

TEST_F(CardShopTest, APurchasePlacesACardAndRaisesOnlyItsOwnPrice) {
    StartWithCannon(8, 1000, 0);
    OpenShop();
    // The price shown after one purchase is the price taken by the next: 98, then 118, then 142 on
    // display. Checking both the gold and the text catches a label that runs ahead of the charge
    // or behind it.
    for (const auto& [price, next] : {std::pair{98, "118"}, {118, "142"}}) {
        const double before = Gold();
        TapUi(Row("Purchase", 4));
        EXPECT_EQ(before - Gold(), price);
        EXPECT_TRUE(Shows(next));
    }
    EXPECT_EQ(Count("4s"), 2);
    EXPECT_TRUE(Shows("28"));
    const auto& achievements = AchievementSystem::Instance().GetAllAchievement();
    // The search result is used without an end check, so the achievement id has to exist in the
    // list.
    EXPECT_EQ((*std::ranges::find(achievements, "achievement_buy_card", &Achievement::id))->Current().Value(), 2);

    Restart();
    EXPECT_EQ(Bought(4), 2);
}

TEST_F(CardShopTest, ARefusedPurchaseChangesNothing) {
    const struct {
        const char* why;
        int level;
        Action arrange;
        // A refusal normally leaves the shop as the sole popup. Only the full board overrides
        // this, because it also tells the player why.
        Names popups = {"CardShopPopup"};
    } cases[] = {
        {"short of gold", 4, [] { Settings::SetCoin(97); }},
        {"not on sale yet", 5, {}},
        {"no cell stands still", 4, &MakeFreeCellsBusy},
        {"full board", 4, &FillBoard, {"CardShopPopup", "NotificationPopup"}},
    };
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.why);
        // Each case needs a new start, since arranging one leaves busy cells, a full board or less
        // gold behind.
        StartWithCannon(8, 1000, 0);
        OpenShop();
        refusal.arrange();
        // Read after arranging, because the first case sets the coins itself: 97 is one short of
        // the price of 98. A reading taken earlier would report that as a change.
        const double gold = Gold();
        const Names board = BoardRows();
        TapUi(Row("Purchase", refusal.level));
        EXPECT_EQ(Gold(), gold);
        EXPECT_EQ(BoardRows(), board);
        EXPECT_EQ(Bought(refusal.level), 0);
        EXPECT_EQ(Popups(), refusal.popups);
    }
}

TEST_F(CardShopTest, OpensOnTheBestCardThatTheGoldBuys) {
    // Level 5 has suffix #3, the fourth row. Its height in the first session is the mark against
    // which the later sessions are measured.
    const auto fourthRow = [] { return UiSurvey::ScreenRect(*UiSurvey::Find(Row("Purchase", 5))).Center().y; };
    const auto noVideos = [] { AppSettings::Override("rewarded_ads", false); };
    StartWithCannon(7, 1000, 0, noVideos);
    OpenShop();
    const float place = fourthRow();

    // The first amount is exactly the price of level 12, so gold equal to the price must count as
    // enough. The second is far more, and the shop then has to open on level 16.
    for (const auto& [gold, level] : {std::pair{GameData::CardPurchasePrice(12, 1), 12}, {1e12, 16}}) {
        StartWithCannon(20, 0, 0, noVideos);
        Settings::SetCoin(gold);
        OpenShop();
        // The chosen row must stand where the fourth row stood, which shows that the list has
        // scrolled to it. A difference of 1 is allowed for rounding.
        EXPECT_NEAR(UiSurvey::ScreenRect(*UiSurvey::Find(Row("Purchase", level))).Center().y, place, 1) << level;
    }
}

TEST_F(CardShopTest, RowsAreNewUntilTheShopHasShownThem) {
    const auto newRows = [] { return std::ranges::count(UiSurvey::Texts(), "New!", &UiSurvey::TextInfo::text); };
    // The shop is left once with the back key and once by restarting while it is open. Both must
    // remember the rows as seen, so storing that cannot wait for the popup to close.
    for (const bool endsInShop : {false, true}) {
        StartWithCannon(8, 1000, 0, [] { Settings::SetMaxLevelSeenShopCannon(0), Settings::SetMaxLevelNoti(5); });
        OpenShop();
        EXPECT_EQ(newRows(), 3);
        if (endsInShop) {
            Restart();
            game->Wait(0.5);
        } else {
            game->Back();
        }
        OpenShop();
        // Three rows were marked on the first visit. None may be marked on the second, although
        // nothing was bought.
        EXPECT_EQ(newRows(), 0);
        game->Back();
    }
}

TEST_F(CardShopTest, ThreeVideosEarnRisingCardsEverySixHours) {
    StartWithCannon(8, 0, 0);
    for (const int level : {2, 3, 4}) {
        OpenShop();
        // The offer climbs from level 2 to 3 to 4 as each video is earned. It may take a moment to
        // appear, hence a wait instead of a direct check.
        ASSERT_TRUE(RunUntil([&] { return VideoLevel() == level; }, 5)) << level;
        TapUi("CardItem.WatchVideo");
        // The slot is held from the tap until the card lands, and must be free again once the ad
        // has paid.
        EXPECT_TRUE(Game::instance->GetHoldingSlot());
        WatchAd();
        EXPECT_EQ(Count(std::to_string(level) + "v"), 1);
        // The earned card is on the board but does not count as a purchase of that level.
        EXPECT_EQ(Bought(level), 0);
        EXPECT_FALSE(Game::instance->GetHoldingSlot());
        EXPECT_EQ(Popups(), Names{"ReceiveCardPopup"});
        // The message text is checked for level 2 alone; for the other levels the first condition
        // already passes.
        EXPECT_TRUE(level != 2 || Shows("You received Powder Keg!"));
        Tap("ReceiveCardPopup.OnCloseButtonClicked");
    }

    // The hours add up over the restarts. After 5.9 no video is offered; another 0.1 makes 6.0,
    // and the series starts again at level 2.
    for (const auto& [hours, level] : {std::pair{5.9, 0}, {0.1, 2}}) {
        Restart(hours * 3600);
        game->Wait(2);
        HUD1::instance->DismissAllFrames();
        OpenShop();
        EXPECT_EQ(VideoLevel(), level);
    }
}

TEST_F(CardShopTest, AVideoIsUsedUpOnlyWhenItsCardLands) {
    StartWithCannon(8, 0, 0);
    OpenShop();
    // Shared by the three failures below. It also closes the notification and waits for the level
    // 2 offer to return, because the next step taps that same button.
    const auto expectUnused = [this](std::string_view message) {
        EXPECT_EQ(Popups(), (Names{"CardShopPopup", "NotificationPopup"}));
        EXPECT_TRUE(Shows(message));
        EXPECT_EQ(Count("2v"), 0);
        // The count has to read 3 after each failure, so that a failed try costs the player none
        // of the videos.
        EXPECT_EQ(Settings::WatchShopVideoNumber(), 3);
        EXPECT_FALSE(Game::instance->GetHoldingSlot());
        Tap("NotificationPopup.OnCloseButtonClicked");
        EXPECT_TRUE(RunUntil([] { return VideoLevel() == 2; }, 5));
    };

    TapUi("CardItem.WatchVideo");
    SkipAd();
    expectUnused("Video Not Finished");

    TapUi("CardItem.WatchVideo");
    // Filled after the ad has begun, so the video runs to its end and only then finds no room for
    // its card.
    FillBoard();
    WatchAd();
    expectUnused("Board Full");

    // The board is still full from the step before. The refusal now comes before an ad starts, so
    // nobody watches a video whose card has no place.
    Tap("CardItem.WatchVideo");
    EXPECT_EQ(GameReport::State()["adShowing"], false);
    expectUnused("Board Full");
}

TEST_F(CardShopTest, OffersNoVideoWithoutAnAdOrBelowLevelEight) {
    // Each pair breaks one condition only: level 8 without ads, then level 7 with them. A test
    // that broke both could not tell which one hides the offer.
    for (const auto& [level, ads] : {std::pair{8, false}, {7, true}}) {
        StartWithCannon(level, 0, 0, [ads = ads] { AppSettings::Override("rewarded_ads", ads); });
        OpenShop();
        EXPECT_EQ(VideoLevel(), 0);
    }
}

TEST_F(CardShopTest, EvolvingTakesPiecesAndGemsAndTriplesTheDamage) {
    // One gem short of the 60 that the evolution takes, so the first tap must be refused with
    // pieces and gems untouched.
    StartWithCannon(4, 0, 59);
    const auto damage = [] { return DamageCalculator::Instance()->GetAttackDamage(4).Value(); };
    const double before = damage();
    PieceOf(4).CollectPieces(7);
    OpenShop();
    Tap(Row("ShowCannonInfo", 4));
    Tap("CannonInfo.EvolvedCannon");
    EXPECT_TRUE(Shows("Not enough gems"));
    EXPECT_EQ(Gems(), 59);
    EXPECT_EQ(PieceOf(4).StatusText(), "7/5");

    // 59 + 1 = 60, and the same button now succeeds and leaves exactly 0.
    PreslessData::Instance().AddGems(1);
    Tap("CannonInfo.EvolvedCannon");
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(damage(), 3 * before);
    EXPECT_FALSE(Reachable("CannonInfo.EvolvedCannon"));
    EXPECT_TRUE(Shows("70"));

    game->Back();
    EXPECT_EQ(Popups(), Names{"CardShopPopup"});
    // 7 pieces less the 5 used leave 2, and the next evolution asks for 10.
    EXPECT_TRUE(Shows("2/10") && Shows("Lv. 2"));

    // Another cannon with as many pieces is drawn afresh.
    PieceOf(3).CollectPieces(2);
    // Both cannons now hold 2 pieces. The panel must show this one's own 2/5 and 60, not the 2/10
    // and 70 of the cannon before it.
    Tap(Row("ShowCannonInfo", 3));
    EXPECT_TRUE(Shows("2/5") && Shows("60"));
    Tap("CannonInfo.Close");
    Tap("CardShopPopup.Close");
    EXPECT_EQ(Popups(), Names{});
}

TEST_F(CardShopTest, TheCannonPanelFollowsItsDamageWhenOnlyTheDamageChanges) {
    StartWithCannon(4, 0, 0);
    const auto shot = [] { return DamageCalculator::Instance()->GetAttackDamage(4).Ceiling().FormattedString(); };
    // Reads the text of the open panel itself, while the expected value comes from the calculator,
    // rounded up in the same way.
    const auto shown = [] { return Scene::FindAll<CannonInfo>().at(0)->damage->GetText(); };
    OpenShop();
    Tap(Row("ShowCannonInfo", 4));
    const std::string plain = shot();
    EXPECT_EQ(shown(), plain);

    PowerUpDamage& boost = PowerUpManager::Instance()->DamagePowerUp();
    boost.ActivateInternal();
    game->RunFrames(1);
    // Has to stop the test here: if the boost changed nothing, the comparison below would pass
    // without proving that the panel was redrawn.
    ASSERT_NE(shot(), plain);
    EXPECT_EQ(shown(), shot());

    // Steps one second past the remaining time, which ends the boost at once instead of playing
    // through it.
    static_cast<IPeriodic&>(boost).Step(boost.TimeRemaining() + 1);
    game->Wait(0.3);
    EXPECT_FALSE(boost.Activated());
    EXPECT_EQ(shown(), plain);
}

TEST_F(CardShopTest, TheLastEvolutionLeadsToSellingWhichACrashCannotDouble) {
    StartWithCannon(4, 0, 150);
    // Stored data that is a single evolution short of the end, so one tap reaches "Lv. MAX".
    PieceOf(2).BindPersistentData(StoredValue::From(Piece::Data{{}, 2567, 9}));
    OpenShop();
    Tap(Row("ShowCannonInfo", 2));
    Tap("CannonInfo.EvolvedCannon");
    EXPECT_TRUE(Shows("Lv. MAX") && Shows("+35"));
    EXPECT_FALSE(Shows("Next level"));

    Restart();
    game->Wait(1);
    OpenShop();
    Tap(Row("ShowCannonInfo", 2));
    // Unlocked just before the sale and not saved by the test itself, so its survival below shows
    // that the sale stored it along with the balances.
    ArtifactManager::Instance()->GoldMultiplierArtifact()->Unlock();
    Tap("CannonInfo.SellPieces");
    EXPECT_FALSE(Reachable("CannonInfo.SellPieces"));

    // Starts anew straight after the sale. The gems gained and the pieces given up must have been
    // stored together; if the pieces came back while the 35 gems stayed, they could be sold twice.
    Start();
    EXPECT_EQ(Gems(), 35);
    EXPECT_EQ(PieceOf(2).CurrentPieces(), 0);
    EXPECT_TRUE(ArtifactManager::Instance()->GoldMultiplierArtifact()->Unlocked()) << "saved with the balances";
}

}  // namespace
