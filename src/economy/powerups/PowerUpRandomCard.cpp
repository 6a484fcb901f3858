/*
 * Boosts the random card chance while the power-up runs, and cancels the promised lucky card
 * together with the boost.
 */
#include "economy/powerups/PowerUpRandomCard.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "game/battle/Formular.h"
#include "platform/objects/Random.h"
#include "platform/serialization/Format.h"

void PowerUpRandomCard::OnActivated() {
    boost.Join(Formular::Instance().RandomCardChance(), Format("X{0} Random Card", factor), factor);
    // The upper bound is left out, so the draw is 1, 2 or 3.
    PromiseLuckyCard(Random::Range(1, 4));
    EventDispatcher::Instance().Dispatch(EventName::CHANGE_LUCKY_BOOST);
}

void PowerUpRandomCard::OnDeactivated() {
    boost.Leave();
    PromiseLuckyCard.Cancel();
}
