#pragma once

#include <memory>
#include <vector>

#include "economy/powerups/TimedPowerUp.h"

// The tuning asset that lists the power-ups, each with its "kind". The game counts on one of every kind.
struct PowerUpResource {
    static constexpr std::string_view PATH = "tuning/PowerUpResource";

    explicit PowerUpResource(const DataValue& data);

    std::vector<std::unique_ptr<TimedPowerUp>> powerUps;
};
