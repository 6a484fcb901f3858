/*
 * Shows the speed-up factor on its HUD button, opens the speed popup on a click and tells the base
 * button which power-up it serves.
 */
#include "economy/powerups/SpeedUpPowerUp.h"

#include "economy/powerups/PopupX2Speed.h"
#include "economy/powerups/PowerUpManager.h"
#include "game/battle/Formular.h"
#include "platform/serialization/Format.h"
#include "platform/ui/Text.h"
#include "presentation/frames/HUD1.h"
#include "services/analytics/Analytics.h"

float SpeedUpPowerUp::XFactor() {
    return PopupX2Speed::XFactor();
}

std::string SpeedUpPowerUp::XFactorString() {
    // The decimals are optional: 2 reads "x2" and 1.5 reads "x1.5".
    return Format("x{0:#.##}", XFactor());
}

void SpeedUpPowerUp::OnClickSpeedUp() const {
    HUD1::instance->ShowPopupX2Speed();
    Analytics::LogEvent(Analytics::POWERUP_SPEED_BUTTON_CLICKED);
}

void SpeedUpPowerUp::Awake() {
    PowerUpButton::Awake();
    Formular::Instance().Policy()->Changed += {this, [this](IParameter&) { ShowFactor(); }};
    // The subscription covers only later changes, so the factor already in force is written here.
    ShowFactor();
}

ExtendablePowerUp& SpeedUpPowerUp::PowerUp() const {
    return PowerUpManager::Instance()->X2SpeedPowerUp();
}

void SpeedUpPowerUp::ShowFactor() const {
    factorText->SetText(XFactorString());
}
