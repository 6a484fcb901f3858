#pragma once

#include <string>

#include "economy/powerups/PowerUpButton.h"

class Text;

// The HUD button of the generator's speed-up. Its caption follows the ad-consent policy.
class SpeedUpPowerUp final : public PowerUpButton {
public:
    Ref<Text> factorText;

    static float XFactor();
    static std::string XFactorString();  // "x2"

    void OnClickSpeedUp() const;

private:
    void Awake() override;
    ExtendablePowerUp& PowerUp() const override;

    void ShowFactor() const;
};
