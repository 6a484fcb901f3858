#pragma once

#include <vector>

#include "economy/EconomyManager.h"
#include "economy/chests/ChestOffer.h"
#include "economy/chests/ChestResource.h"
#include "economy/shops/DealManager.h"

// Owns the treasure chests and runs their deal, which offers every chest and makes each buyable again once a day.
class ChestManager final : public DealManager<ChestOffer>, public EconomyManager<ChestManager, ChestResource> {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "Instance alredy existed";

    ChestManager(const ChestResource& resource, IPersistentDataStorage& storage);

    // Null when there is no such chest.
    Chest* Item(std::string_view id) const;

    double TimeToNextTreasure() { return TimeToNextDeal(); }

    // Into the store; the whole-game save writes the file.
    void Save();

private:
    DealInfo NewDealInfo(const DealInfo& current) override;
    std::shared_ptr<ChestOffer> MakeOffer(const DealItemInfo& info) const override;

    std::vector<Chest*> chests;
};
