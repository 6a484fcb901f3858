#pragma once

#include "economy/powerups/ExtendablePowerUp.h"

// Matching cannons merge by themselves. The board's controller does the merging, between this one's two events.
class PowerUpAutoMerge final : public ExtendablePowerUp {
public:
    explicit PowerUpAutoMerge(const DataValue& data) : ExtendablePowerUp(data) {}

    Video VideoType() const override { return Video::POWERUP_AUTO_MERGE; }

private:
    void OnActivated() override { CountDownRestarted(); }
    void OnDeactivated() override {}
};
