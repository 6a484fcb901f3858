#pragma once

#include "economy/powerups/DeferredCall.h"
#include "economy/powerups/FormulaBoost.h"
#include "economy/powerups/TimedPowerUp.h"

// The generator makes lucky cards more often, and one of its next three for certain.
class PowerUpRandomCard final : public TimedPowerUp {
public:
    explicit PowerUpRandomCard(const DataValue& data) : TimedPowerUp(data) {}

    // Tells the generator which card from now, counting from 1, is the certain one.
    DeferredCall<int> PromiseLuckyCard;

    Video VideoType() const override { return Video::POWERUP_RAND_CARD; }

private:
    void OnActivated() override;
    void OnDeactivated() override;

    FormulaBoost boost{"x2 Random Card PowerUp"};
};
