#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/objects/Math.h"

// What the driver tells of the running game. Nothing here changes it.
class GameReport {
public:
    static nlohmann::ordered_json State();
    static nlohmann::ordered_json Ui();
    static nlohmann::ordered_json Stats();

    // The screen point of a board cell's centre.
    static float2 CellPoint(int row, int column);
};
