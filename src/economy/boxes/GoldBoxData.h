#pragma once

#include <vector>

#include "economy/boxes/GoldBoxType.h"
#include "foundation/events/CallBack.h"
#include "foundation/storage/SecuredDouble.h"

// What an opened gold box holds, known as GoldBox::BoxData: one amount for a normal box, three to choose from for a
// chest. The amounts are shares of the price of the best card in the shop, and are not rounded.
struct GoldBoxData {
    explicit GoldBoxData(GoldBoxType type);
    GoldBoxData(GoldBoxType type, std::vector<SecuredDouble> goldValue) : type(type), goldValue(std::move(goldValue)) {}

    std::vector<SecuredDouble> GenChestValue(SecuredDouble goldOrigin) const;

    GoldBoxType type;
    std::vector<SecuredDouble> goldValue;
    CallBack settled;  // once the gold is paid or passed on: frees the cell of a box that stood on the board
};
