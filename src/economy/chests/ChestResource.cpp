/*
 * Builds the chests from the tuning data, then requires as many of them as a deal has items.
 */
#include "economy/chests/ChestResource.h"

#include "economy/Tuning.h"
#include "game/startup/Constants.h"

ChestResource::ChestResource(const DataValue& data)
    : id(data["id"].Text()), chests(Tuning::ReadList(data["chests"], Tuning::Make<Chest>)) {
    data["chests"].Require(std::ssize(chests) == Constants::CardDealItemsCount, "must hold 3 chests, as a deal does");
}
