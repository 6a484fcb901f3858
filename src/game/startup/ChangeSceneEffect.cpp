/*
 * Names a transition status through a table in the enum's order.
 */
#include "game/startup/ChangeSceneEffect.h"

std::string_view ToString(ChangeSceneStatus status) {
    constexpr std::array<std::string_view, 5> NAMES{"Idle", "Environment", "Prestige", "ChangeCar", "ReloadScene"};
    return NAMES.at(size_t(status));
}
