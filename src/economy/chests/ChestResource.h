#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/chests/Chest.h"

// The tuning asset that lists the treasure chests, in the shop's order.
struct ChestResource {
    static constexpr std::string_view PATH = "tuning/ChestResource";

    explicit ChestResource(const DataValue& data);

    std::string id;  // the key of the deal's record
    std::vector<std::unique_ptr<Chest>> chests;
};
