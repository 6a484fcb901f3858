/*
 * Plays fights and calls the drop stores directly to check that coins, pieces, relics and gems
 * reach the stored balance once, whether the player taps them or not. The free functions read the
 * drops on show and the balance from the global stores, so a game must be running before they are
 * called. The fixture beats a monster and returns the reward that its coins must add up to. The
 * tests then let game time run and compare the balance with that reward, or with a sum worked out
 * by hand.
 */
#include "economy/pieces/CardEvolve.h"
#include "economy/pieces/MonsterGiftDrop.h"
#include "economy/pieces/PieceManager.h"
#include "economy/powerups/PowerUpManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "game/battle/Arena.h"
#include "game/battle/Lap.h"
#include "game/startup/Globals.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "presentation/camera/CameraExchange.h"
#include "presentation/effects/BeerViewManager.h"
#include "presentation/effects/CoinDrop.h"
#include "presentation/effects/CoinStore.h"
#include "presentation/effects/GemViewManager.h"
#include "presentation/effects/ObjStore.h"
#include "support/FightTest.h"

using Kestrom::Settings;
using testing::ElementsAreArray;

namespace {

double Gold() {
    return Settings::GetCoins().Value();
}

// Looks among the store's children anew at each call. Use the pointers before game time runs on,
// since a coin that has been credited leaves the children.
std::vector<CoinDrop*> Coins() {
    return Globals::coinStore->Owner().GetAllInChildren<CoinDrop>();
}

std::vector<MonsterGiftDrop*> Pieces() {
    return Globals::cardEvolve->Owner().GetAllInChildren<MonsterGiftDrop>();
}

int PiecesOwned(int level) {
    return PieceManager::Instance()->GetPiece(level)->CurrentPieces();
}

// Drops stand in the space of the coin camera, so their screen points must come from that camera;
// the main one would put the taps elsewhere.
float2 PointOf(const Component& drop) {
    return Globals::cameraExchange->coinCamera->WorldToScreenPoint(drop.Owner().Position());
}

// The spot is given in the main camera's space and converted, because the stores take positions in
// coin space.
float3 InArena() {
    return Globals::cameraExchange->MainToCoin({0, 2, 0});
}

class RewardsPlayTest : public FightTest {
protected:
    // Beats the monster, and returns the lap's reward as its coins appear.
    double EarnCoins() {
        RunUntilState(FightingState::FIGHTING);
        // Read before the blow, as the lap that is current afterwards need not be the one that was
        // beaten.
        const double reward = Arena::current->CurrentLap()->EffectiveBonus().Value();
        // Damage equal to the lap's whole hit points is enough to beat the monster in one blow.
        Arena::current->AttackDamage(Arena::current->CurrentLap()->HitPoint().Value(), false, false);
        EXPECT_TRUE(RunUntil([] { return !Coins().empty(); }));
        return reward;
    }
};

}  // namespace

TEST_F(RewardsPlayTest, CoinsLeftAloneLandInTheArenaAndAreCreditedOnce) {
    StartWithCard(1);
    const double reward = EarnCoins();
    EXPECT_EQ(Coins().size(), 4u);
    EXPECT_TRUE(Pieces().empty());

    // At this moment the coins lie on the ground: the whole reward is pending and none of it is in
    // the balance yet. Their height is compared after converting it back to the main camera's
    // space.
    game->Wait(1.5);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Globals::coinStore->PendingCoin().Value(), reward);
    for (const CoinDrop* const coin : Coins()) {
        EXPECT_NEAR(Globals::cameraExchange->CoinToMain(coin->Owner().Position()).y, 0.6f, 0.15f);
    }

    game->Wait(5);
    EXPECT_EQ(Gold(), reward);
    EXPECT_EQ(PreslessData::Instance().TotalEarnedGold().Value(), reward);
    EXPECT_EQ(Globals::coinStore->PendingCoin().Value(), 0);
    EXPECT_TRUE(ShowsText(Settings::GetCoins().FormattedString()));
}

TEST_F(RewardsPlayTest, TappedCoinsAreCreditedSoonerAndStillOnce) {
    StartWithCard(1);
    const double reward = EarnCoins();
    game->Wait(0.6);
    // The second round taps whatever coins are still there, so a coin that could be collected
    // twice would push the balance above the reward.
    for (int round = 0; round < 2; ++round) {
        for (const CoinDrop* const coin : Coins()) game->Tap(PointOf(*coin));
    }
    // The check comes 1.2 seconds after the coins appear, while in the test above untouched coins
    // were still pending after 1.5.
    game->Wait(0.6);
    EXPECT_EQ(Gold(), reward);
    game->Wait(5);
    EXPECT_EQ(Gold(), reward);
}

TEST_F(RewardsPlayTest, ARewardIsSplitIntoWholeSharesWithTheRestInTheLast) {
    // A share is the value divided by the count, cut to a whole number but at least 1, and the
    // last coin takes the rest. 10 in 4 gives 2, 2, 2 and 4; 100 in 7 gives six of 14, which is
    // 84, and one of 16. 3 in 4 makes only three coins, and 0.5 stays in one piece. 4e100 fits no
    // integer type and must still split evenly.
    const struct {
        double value;
        int count;
        std::vector<double> coins;
    } cases[] = {{10, 4, {2, 2, 2, 4}}, {3, 4, {1, 1, 1}}, {100, 7, {14, 14, 14, 14, 14, 14, 16}},
                 {0.5, 4, {0.5}},       {10, 0, {}},       {4e100, 4, {1e100, 1e100, 1e100, 1e100}}};

    StartWithCard(1);
    for (const auto& [value, count, expected] : cases) {
        Globals::coinStore->GenCoins(value, count, InArena());
        std::vector<double> coins;
        for (const CoinDrop* const coin : Coins()) coins.push_back(coin->Coin().Value());
        EXPECT_THAT(coins, testing::UnorderedElementsAreArray(expected)) << value;
        // Lets these coins leave, so that the next case finds only its own.
        game->Wait(3);
    }
    EXPECT_TRUE(log.Has("Zero coin"));
    EXPECT_FALSE(log.Has("out of screen"));
}

TEST_F(RewardsPlayTest, DoubleGoldCountsWhenTheCoinIsMade) {
    StartWithCard(1);
    Globals::coinStore->GenCoins(10, 4, InArena());
    // Switched on between the two drops: the 10 made before it stay 10 and the 100 made after it
    // count as 200, hence 210. Doubling at the moment of collection would give 220.
    PowerUpManager::Instance()->X2GoldPowerUp().ActivateInternal();
    Globals::coinStore->GenCoins(100, 4, InArena());
    game->Wait(3);
    EXPECT_EQ(Gold(), 210);
}

TEST_F(RewardsPlayTest, AFloodOfCoinsLosesNoGold) {
    StartWithCard(1);
    Globals::coinStore->RainCoin(1234);
    Globals::coinStore->RainCoin(50);
    // The coins asked for here are 1000, but the number on show stops one above the cap. The value
    // of the others must still arrive: 1234 + 50 + 2 * 1000 = 3284.
    for (int drop = 0; drop < 2; ++drop) Globals::coinStore->GenCoins(1000, 500, InArena());
    EXPECT_EQ(Globals::coinStore->ShowingCoinCount(), Globals::coinStore->maxCoinAmount + 1);
    game->Wait(6);
    EXPECT_EQ(Gold(), 3284);
}

TEST_F(RewardsPlayTest, DisabledDropsAreNeverCredited) {
    StartWithCard(2);
    EarnCoins();
    game->Wait(1);
    // Noted while the drops are there, so that the taps below can fall on the same spots after
    // both stores are disabled.
    const std::vector<float2> points = {PointOf(*Coins().at(0)), PointOf(*Pieces().at(0))};
    Globals::coinStore->Disable();
    Globals::cardEvolve->Disable();
    Globals::coinStore->GenCoins(10, 4, InArena());
    for (const float2& point : points) game->Tap(point);
    game->Wait(6);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Globals::coinStore->PendingCoin().Value(), 0);
    EXPECT_EQ(PiecesOwned(2), 0);
}

TEST_F(RewardsPlayTest, EachLapDropsOnePieceWhetherItIsTappedOrNot) {
    StartWithCard(2);
    int announced = 0;
    EventDispatcher::Instance().AddListener(EventName::COLLECT_CARD_EVOLVE, [&] { ++announced; });

    EarnCoins();
    game->Wait(1);
    // This tap lands 150 away from the piece and must not collect it. The piece is still not owned
    // after two seconds, and is credited without a tap by the fifth.
    game->Tap(PointOf(*Pieces().at(0)) + float2(0, 150));
    game->Wait(1);
    EXPECT_EQ(PiecesOwned(2), 0);
    game->Wait(3);
    EXPECT_EQ(PiecesOwned(2), 1);

    EarnCoins();
    game->Wait(1);
    // Both taps fall on the same piece, which must count once: the total is 2, not 3. It arrives
    // within 1.7 seconds, sooner than the untouched piece did.
    for (int tap = 0; tap < 2; ++tap) game->Tap(PointOf(*Pieces().at(0)));
    game->Wait(0.7);
    EXPECT_EQ(PiecesOwned(2), 2);
    game->Wait(5);
    EXPECT_EQ(announced, 2);
}

TEST_F(RewardsPlayTest, PiecesAreOfLevels2To32) {
    StartWithCard(36, 1000);
    constexpr int DROPS = 400;
    // An even draw gives each of the 31 levels about 13 of the 400 drops, so an empty level is
    // very unlikely. The sum over levels 2 to 32 must be 400 as well, which would expose a piece
    // of a level outside that range.
    for (int drop = 0; drop < DROPS; ++drop) Globals::cardEvolve->DropEvolveCard(InArena());
    game->Wait(5);

    int owned = 0;
    for (int level = 2; level <= 32; ++level) {
        EXPECT_GT(PiecesOwned(level), 0) << level;
        owned += PiecesOwned(level);
    }
    EXPECT_EQ(owned, DROPS);
}

TEST_F(RewardsPlayTest, TheRelicCounterClimbsToTheBalanceAsTheIconsLand) {
    // Each landing icon adds a whole share and the last one adds the rest. 25 relics come as six
    // icons, five of 4 and one of 5, so the counter reads 104, 108 and so on up to 120, and then
    // 125.
    const struct {
        int relics;
        std::vector<std::string> readings;
    } cases[] = {{1, {"100", "101"}},
                 {3, {"100", "101", "103"}},
                 {5, {"100", "101", "102", "105"}},
                 {25, {"100", "104", "108", "112", "116", "120", "125"}}};

    StartWithCard(1);
    const ObjStore& counter = *BeerViewManager::instance->storeSth;
    for (const auto& [relics, expected] : cases) {
        // The balance holds the new relics before the icons fly, so the counter has to start from
        // the balance less the relics: 100 in every case.
        PreslessData::Instance().SetRelics(100 + relics);
        bool done = false;
        BeerViewManager::instance->CollectInCenter(relics, [&] { done = true; });

        std::vector<std::string> readings;
        EXPECT_TRUE(RunUntil([&] {
            const std::string& text = counter.textView->GetText();
            // Keeps a reading only when it differs from the last one, so the frames between two
            // landings add nothing.
            if (readings.empty() || readings.back() != text) readings.push_back(text);
            return done;
        }));
        EXPECT_THAT(readings, ElementsAreArray(expected));
        EXPECT_TRUE(ShowsText(expected.back()));
        game->Wait(1.5);
        EXPECT_FALSE(ShowsText(expected.back()));
        EXPECT_EQ(PreslessData::Instance().Relics().Value(), 100 + relics);
    }

    BeerViewManager::instance->CollectInCenter(500);  // more than the balance, as when they were spent at once
    // The balance is 125 after the last case, and 125 - 500 would be negative; the counter must
    // stop at 0.
    EXPECT_EQ(counter.textView->GetText(), "0");
}

TEST_F(RewardsPlayTest, FlyingGemsAreCreditedAtOnceAndShareTheirCounter) {
    StartWithCard(1);
    GemViewManager& gems = *GemViewManager::instance;
    // Collecting nothing must not call back; the callback fails the test if it runs.
    gems.CollectInCenter(0, [] { ADD_FAILURE(); });
    gems.CollectInCenter(400);
    game->Wait(1);
    // Comes while the first 400 are still in the air. The balance has both amounts at once, 407,
    // though the counter still reads 0, and both flights must end in that one counter before it
    // hides.
    gems.CollectInCenter(7);
    EXPECT_EQ(PreslessData::Instance().Gems().Value(), 407);
    EXPECT_EQ(gems.storeSth->textView->GetText(), "0");

    EXPECT_TRUE(RunUntil([&] { return gems.storeSth->GetStatus() == ObjStore::Status::Hide; }));
    EXPECT_EQ(gems.storeSth->textView->GetText(), "407");
    EXPECT_TRUE(gems.Owner().Children().empty());
}
