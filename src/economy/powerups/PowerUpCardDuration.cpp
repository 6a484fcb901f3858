/*
 * Shortens the generator's cooldown while the boost runs. The formula holds a duration, so the
 * policy goes in inverted, whereas PenaltyFactor turns the factor round to give a speed.
 */
#include "economy/powerups/PowerUpCardDuration.h"

#include "foundation/formula/InverseParameter.h"
#include "foundation/formula/Parameter.h"
#include "game/battle/Formular.h"
#include "platform/serialization/Format.h"

SecuredDouble PowerUpCardDuration::PenaltyFactor() const {
    // A factor of 0.5 gives a strength of 2 at a policy value of 1, and of 1.5 at 0.75.
    return 1 / factor * Formular::Instance().Policy()->Value();
}

void PowerUpCardDuration::OnActivated() {
    const Formular& formulas = Formular::Instance();
    const auto parameter =
        std::make_shared<Parameter>(Format("{0:#.##%} Card Duration PowerUp", factor.AsFloat()), factor);
    const auto policyInverse = std::make_shared<InverseParameter>("Policy Inversed");
    policyInverse->SetSource(formulas.Policy());
    boost.Join(formulas.CardDuration(), parameter, policyInverse);
    // Comes after Join, when the duration already includes the boost.
    RescaleCooldown();
    CountDownRestarted();
}

void PowerUpCardDuration::OnDeactivated() {
    boost.Leave();
    // A call still waiting for the generator would otherwise reach it after the boost has ended.
    RescaleCooldown.Cancel();
}
