#pragma once

#include "economy/powerups/DeferredCall.h"
#include "economy/powerups/ExtendablePowerUp.h"
#include "economy/powerups/FormulaBoost.h"

// The generator makes cards faster. The factor multiplies its cooldown, so it lies below 1, and the policy divides it.
class PowerUpCardDuration final : public ExtendablePowerUp {
public:
    explicit PowerUpCardDuration(const DataValue& data) : ExtendablePowerUp(data) {}

    // For the generator, at activation only: when the time is up, the running cooldown is left to finish.
    DeferredCall<> RescaleCooldown;

    Video VideoType() const override { return Video::POWERUP_SPEED; }
    SecuredDouble PenaltyFactor() const override;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    FormulaBoost boost{"Card Duration PowerUp"};
};
