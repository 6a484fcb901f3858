#include "presentation/hud/DPS.h"

#include "economy/powerups/PowerUpManager.h"
#include "game/battle/Formular.h"
#include "game/startup/GameConfig.h"
#include "platform/ui/Text.h"

void DPS::OnTotalDamageChanged2(IParameter& value) {
    Show(value);
    PowerUpManager* const powerUps = PowerUpManager::Instance();  // gone at the end of a run
    damageBoostIcon->SetActive(powerUps && powerUps->DamagePowerUp().Activated());
}

void DPS::Awake() {
    Show(*Formular::Instance().TotalDamage());
}

// As on the cards, the number is the damage of one round of shots.
void DPS::Show(IParameter& totalDamage) {
    const SecuredDouble round = totalDamage.Value().Value() * GameConfig::Instance().AttackDuration;
    totalDamageText->SetText(round.Ceiling().FormattedString());
}
