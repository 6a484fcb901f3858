/*
 * Runs the treasure deal over a fixed set of chests, whose purchase counts are stored chest by
 * chest beside the deal itself. The constructor restores the counts and then the deal.
 */
#include "economy/chests/ChestManager.h"

#include <algorithm>

#include "economy/Tuning.h"
#include "foundation/events/EventName.h"
#include "game/startup/Constants.h"

ChestManager::ChestManager(const ChestResource& resource, IPersistentDataStorage& storage)
    : DealManager({resource.id, Constants::TreasureRefreshDuration, Constants::TreasureLevelRequired,
                   EventName::TREASURE_SHOP_REFRESHED},
                  storage),
      chests(Tuning::Pointers(resource.chests)) {
    for (Chest* const chest : chests) {
        // TryBind may find no record, and the chest then starts from zero.
        chest->Wakeup();
        storage.TryBind(*chest);
    }
    // Comes after the binding, or stored counts would overwrite the zeros that a new deal sets.
    InitCardDeal();
}

Chest* ChestManager::Item(std::string_view id) const {
    const auto found = std::ranges::find(chests, id, &Chest::id);
    return found == chests.end() ? nullptr : *found;
}

void ChestManager::Save() {
    for (const Chest* const chest : chests) storage.Store(*chest);
    storage.Store(*this);
}

// The previous deal is ignored, because each deal offers all the chests and only the counts start
// over.
ChestManager::DealInfo ChestManager::NewDealInfo(const DealInfo&) {
    DealInfo info;
    for (Chest* const chest : chests) {
        chest->SetPurchasedTimes(0);
        info.items.push_back({chest->id});
    }
    return info;
}

std::shared_ptr<ChestOffer> ChestManager::MakeOffer(const DealItemInfo& info) const {
    Chest* const chest = Item(info.id);
    // A stored deal may name a chest that the resource does not have; it yields no offer.
    return chest ? std::make_shared<ChestOffer>(*chest, info.purchaseTimes) : nullptr;
}
