/*
 * Turns a chest's tuning data into its price and contents, and counts its purchases. The contents
 * are worked out at each call, so they grow with the player, and only the purchase count is
 * stored.
 */
#include "economy/chests/Chest.h"

#include <algorithm>

#include "economy/LiveLap.h"
#include "economy/Tuning.h"
#include "economy/prestige/RelicReward.h"
#include "game/startup/Constants.h"
#include "platform/objects/Random.h"

const RecordTable& Chest::Data::Table() {
    static const auto table = RecordTable::Class<Data>("Chest+Data", {{"purchasedTimes", &Data::purchasedTimes}});
    return table;
}

// Members are initialized in the order of their declaration, so minPieceTypes must stay declared
// ahead of maxPieceTypes, which uses it as its lower limit.
Chest::Chest(const DataValue& data)
    : id(data["id"].Text()),
      nameKey(data["nameKey"]),
      icon(Tuning::ReadSprite(data["icon"])),
      backgroundPopup(Tuning::ReadSprite(data["backgroundPopup"])),
      figure(data["figure"].Text()),
      price(Tuning::ReadAtLeast(data["price"], 0)),
      goldFactor(Tuning::ReadAtLeast(data["goldFactor"], 0)),
      beanFactor(Tuning::ReadAtLeast(data["beanFactor"], 0)),
      minBean(Tuning::ReadAtLeast(data["minBean"], 0)),
      minPieceTypes(Tuning::ReadAtLeast(data["minPieceTypes"], 1)),
      maxPieceTypes(Tuning::ReadAtLeast(data["maxPieceTypes"], minPieceTypes)),
      piecesNumber(Tuning::ReadAtLeast(data["piecesNumber"], 1)) {}

SecuredDouble Chest::Gold() const {
    return LiveLap::GoldUnit() * goldFactor;
}

SecuredLong Chest::Bean() const {
    // The minimum applies before the factor: with a minimum of 10 and a factor of 3, a reward of 4
    // gives 30 and one of 25 gives 75.
    return std::max<int64_t>(minBean, RelicReward::ForBestStage()) * beanFactor;
}

int Chest::PieceTypesNumber() const {
    // A minimum of 2 and a maximum of 5 give 2, 3 or 4. Callers that need one consistent number
    // must keep the result.
    return Random::Range(minPieceTypes, maxPieceTypes);
}

bool Chest::PurchasedMax() const {
    return purchasedTimes >= Constants::MaxChestPurchaseTimes;
}

StoredValue Chest::GetPersistentData() const {
    return StoredValue::From(Data{{}, purchasedTimes});
}

void Chest::BindPersistentData(const StoredValue& record) {
    purchasedTimes = CheckedCount(record.As<Data>().purchasedTimes);
}
