#include "economy/powerups/PowerUpRandomCard.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "game/battle/Formular.h"
#include "platform/objects/Random.h"

void PowerUpRandomCard::OnActivated() {
    boost.Join(Formular::Instance().RandomCardChance(), "X" + factor.ToString() + " Random Card", factor);
    PromiseLuckyCard(Random::Range(1, 4));
    EventDispatcher::Instance().Dispatch(EventName::CHANGE_LUCKY_BOOST);
}

void PowerUpRandomCard::OnDeactivated() {
    boost.Leave();
    PromiseLuckyCard.Cancel();
}
