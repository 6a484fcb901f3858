#pragma once

#include "economy/powerups/PowerUpPopup.h"

// Sells time of the generator's speed-up.
class PopupX2Speed final : public PowerUpPopup {
public:
    Ref<Text> factorText;

    // The speed-up under the ad-consent policy; then as "X2" and as "2x".
    static float XFactor();
    static std::string XFactorString();
    static std::string FactorXString();

    void Show(const std::any& data, bool animated) override;

private:
    ExtendablePowerUp& PowerUp() const override;
};
