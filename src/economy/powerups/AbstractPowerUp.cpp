/*
 * Reads a boost's tuning, guards its start and puts its real strength into its texts. Activate
 * makes the tests and leaves the start to ActivateInternal, which calls the subclass's Run and
 * then raises the event. Purchase only gives a price and starts nothing.
 */
#include "economy/powerups/AbstractPowerUp.h"

#include "economy/Tuning.h"
#include "foundation/util/Logger.h"
#include "game/battle/Formular.h"
#include "presentation/localization/Wording.h"

AbstractPowerUp::AbstractPowerUp(const DataValue& data)
    : icon(Tuning::ReadSprite(data["icon"])),
      id(data["id"].Text()),
      nameKey(data["nameKey"]),
      descriptionKey(data["descriptionKey"]),
      factor(data["factor"].Double(2)),
      figure(data["figure"].Text()),
      price(data["price"].Int(10)) {
    // PowerUpCardDuration divides by the factor, so 0 cannot be let in. Values below 1 are fine,
    // and that boost relies on them.
    data["factor"].Require(factor > 0, "must be above 0");
    data["price"].Require(price >= 0, "must not be negative");
}

bool AbstractPowerUp::Activate() {
    if (!CanActivate()) {
        Logger::ErrorFormat("Cannot activate powerup {0}", Name());
        return false;
    }
    if (IsRunning()) {
        Logger::ErrorFormat("Powerup {0} already actiavted", Name());
        return false;
    }
    return ActivateInternal();
}

bool AbstractPowerUp::ActivateInternal() {
    // Run comes before the event because listeners such as PowerUpItemView ask at once whether the
    // boost is active.
    Run();
    OnActivatedEvent(*this);
    return true;
}

SecuredLong AbstractPowerUp::Purchase() const {
    if (Enable()) return Price();
    Logger::DebugFormat("Cannot buy {0}", Name());
    return 0;
}

SecuredDouble AbstractPowerUp::PenaltyFactor() const {
    // A factor of 2 at a policy value of 0.75 gives 1.5.
    return factor * Formular::Instance().Policy()->Value();
}

std::string AbstractPowerUp::PenaltyName() const {
    return Wording::Replace(Name(), "{X2}", PenaltyFactorStringPrefixX());
}

std::string AbstractPowerUp::PenaltyDescription() const {
    return Wording::Replace(Description(), "{2x}", PenaltyFactorStringSuffixX());
}
