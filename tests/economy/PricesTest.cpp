/*
 * Pins card prices and relic rewards to exact numbers, as a change in rounding would shift them.
 */
#include "economy/EconomyTest.h"
#include "economy/prestige/RelicReward.h"
#include "economy/shops/GameData.h"
#include "game/startup/GameConfig.h"

namespace {

using PricesTest = EconomyTest;

TEST_F(PricesTest, CardPricesGrowInSinglePrecision) {
    GameConfig::Instance().baseCardCost = 100;
    GameData& shop = GameData::Instance();
    // The steps fit a factor of 1.2 rounded up: as a float it is slightly above 1.2, so 120.00001
    // becomes 121.
    for (const double price : {100, 121, 145, 173, 208}) {
        EXPECT_EQ(shop.CardPrice(2), price);
        shop.UpdateCardPurchaseTimes(2);
    }
    EXPECT_EQ(shop.CardPriceOrigin(2), 100);
    // Card 2's purchases leave card 3 alone.
    EXPECT_EQ(shop.CardPrice(3), 350);
    EXPECT_EQ(shop.CardPrice(4), 1225);

    GameData::Prestige();
    EXPECT_EQ(GameData::Instance().CardPrice(2), 100);
}

TEST_F(PricesTest, RelicsRoundHalfToEven) {
    for (const auto& [stage, relics] :
         {std::pair{1, 0}, {41, 0}, {42, 1}, {54, 1}, {55, 3}, {66, 5}, {78, 5}, {90, 10}}) {
        EXPECT_EQ(RelicReward::ForStage(stage), relics) << stage;
    }
}

}  // namespace
