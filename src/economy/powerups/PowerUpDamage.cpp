/*
 * Raises the damage multiplier while the boost runs and tells the bus at both ends.
 */
#include "economy/powerups/PowerUpDamage.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "game/battle/Formular.h"
#include "platform/serialization/Format.h"

namespace {

void AnnounceDamage() {
    EventDispatcher::Instance().Dispatch(EventName::CHANGE_CARD_DAMAGE);
    EventDispatcher::Instance().Dispatch(EventName::CHANGE_CARD_DAMAGE_ROUND);
}

}  // namespace

void PowerUpDamage::OnActivated() {
    boost.Join(Formular::Instance().DamageMultiplier(), Format("X{0} Damage", factor), factor);
    // Sent after Join, so that a listener who reads the multiplier finds the boost in it.
    AnnounceDamage();
}

void PowerUpDamage::OnDeactivated() {
    boost.Leave();
    // The multiplier has just dropped back, so listeners must read it again.
    AnnounceDamage();
}
