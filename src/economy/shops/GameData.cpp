/*
 * Counts purchases for each card level and derives the gold prices from them. Instance creates the
 * object on first use, its constructor loads the saved counts, and Prestige drops it so that the
 * next use starts over. Prices are computed from the counts on demand and are not stored.
 */
#include "economy/shops/GameData.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/storage/PersistentDataStorage.h"
#include "game/startup/GameConfig.h"

namespace {

using Slot = std::unique_ptr<GameData>;

// Prices rest on this rounding: the second card of a level whose first costs 100 costs 121, not 120.
float SinglePower(float base, int exponent) {
    return float(std::pow(double(base), double(float(exponent))));
}

}  // namespace

const RecordTable& GameData::CardPurchase::Table() {
    static const auto table = RecordTable::Class<CardPurchase>(
        "GameData+CardPurchase",
        {{"cardLevel", &CardPurchase::cardLevel}, {"purchaseTimes", &CardPurchase::purchaseTimes}});
    return table;
}

const RecordTable& GameData::Data::Table() {
    static const auto table = RecordTable::Class<Data>("GameData+Data", {{"purchaseInfo", &Data::purchaseInfo}});
    return table;
}

GameData& GameData::Instance() {
    Slot& instance = EngineState<Slot>();
    if (!instance) instance = std::make_unique<GameData>();
    return *instance;
}

// References taken from Instance before this call dangle after it.
void GameData::Prestige() {
    EngineState<Slot>().reset();
}

GameData::GameData() {
    PersistentDataStorage::Instance().TryLoad(KEY, [this](const StoredValue& record) {
        const auto saved = record.As<Data>();
        // All counts are checked before `data` is assigned, so a bad record is not taken over in
        // part.
        for (const CardPurchase& purchase : saved.purchaseInfo) CheckedCount(purchase.purchaseTimes);
        data = saved;
    });
}

double GameData::CardPurchasePrice(int cardLevel, int purchaseTimes) {
    // Level 2 is the base, with a factor of 1. For a base cost of 100, level 3 starts at 350;
    // after one purchase 350 times 1.2f lies just above 420, and rounding up gives 421.
    const double origin = GameConfig::Instance().baseCardCost * SinglePower(3.5f, cardLevel - 2);
    return std::ceil(origin * SinglePower(1.2f, purchaseTimes));
}

GameData::CardPurchase& GameData::GetOrCreateCardPurchase(int cardLevel) {
    const auto found = std::ranges::find(data.purchaseInfo, cardLevel, &CardPurchase::cardLevel);
    // Merely asking for a price adds an entry with 0 purchases, and that may move the existing
    // ones in memory.
    return found != data.purchaseInfo.end() ? *found : data.purchaseInfo.emplace_back(CardPurchase{cardLevel, 0});
}
