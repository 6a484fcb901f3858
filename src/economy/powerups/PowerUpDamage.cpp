#include "economy/powerups/PowerUpDamage.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "game/battle/Formular.h"

namespace {

void AnnounceDamage() {
    EventDispatcher::Instance().Dispatch(EventName::CHANGE_CARD_DAMAGE);
    EventDispatcher::Instance().Dispatch(EventName::CHANGE_CARD_DAMAGE_ROUND);
}

}  // namespace

void PowerUpDamage::OnActivated() {
    boost.Join(Formular::Instance().DamageMultiplier(), "X" + factor.ToString() + " Damage", factor);
    AnnounceDamage();
}

void PowerUpDamage::OnDeactivated() {
    boost.Leave();
    AnnounceDamage();
}
