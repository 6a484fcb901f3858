/*
 * Multiplies the gold formula by the tuned factor, under the policy, while the boost runs.
 */
#include "economy/powerups/PowerUpGoldMonster.h"

#include "game/battle/Formular.h"
#include "platform/serialization/Format.h"

void PowerUpGoldMonster::OnActivated() {
    boost.Join(Formular::Instance().GoldMultiplier(), Format("X{0} Gold PowerUp", factor), factor);
}
