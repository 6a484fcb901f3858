#include "economy/powerups/PowerUpGoldMonster.h"

#include "game/battle/Formular.h"

void PowerUpGoldMonster::OnActivated() {
    boost.Join(Formular::Instance().GoldMultiplier(), "X" + factor.ToString() + " Gold PowerUp", factor);
}
