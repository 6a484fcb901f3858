/*
 * Works out the speed-up that the player gets and shows it when the popup opens.
 */
#include "economy/powerups/PopupX2Speed.h"

#include "economy/powerups/PowerUpManager.h"
#include "game/battle/Formular.h"
#include "platform/serialization/Format.h"
#include "platform/ui/Text.h"

float PopupX2Speed::XFactor() {
    // This 2 is fixed, while PowerUpCardDuration::PenaltyFactor uses 1 / factor; the two agree at
    // a factor of 0.5.
    return 2 * Formular::Instance().Policy()->Value().AsFloat();
}

std::string PopupX2Speed::XFactorString() {
    // A policy value of 0.75 gives "X1.5".
    return Format("X{0:#.##}", XFactor());
}

std::string PopupX2Speed::FactorXString() {
    return Format("{0:#.##}x", XFactor());
}

void PopupX2Speed::Show(const std::any& data, bool animated) {
    PowerUpPopup::Show(data, animated);
    // Set at each showing, as the policy may have changed since the last.
    factorText->SetText(XFactorString());
}

ExtendablePowerUp& PopupX2Speed::PowerUp() const {
    return PowerUpManager::Instance()->X2SpeedPowerUp();
}
