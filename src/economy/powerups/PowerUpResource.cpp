/*
 * Builds the power-ups from tuning data, choosing the class by each entry's "kind", and then
 * requires that no known kind is absent.
 */
#include "economy/powerups/PowerUpResource.h"

#include <algorithm>

#include "economy/Tuning.h"
#include "economy/powerups/PowerUpAutoMerge.h"
#include "economy/powerups/PowerUpCardDuration.h"
#include "economy/powerups/PowerUpDamage.h"
#include "economy/powerups/PowerUpGoldMonster.h"
#include "economy/powerups/PowerUpRandomCard.h"
#include "economy/powerups/PowerUpX2Gold.h"

PowerUpResource::PowerUpResource(const DataValue& data) {
    const Tuning::Kinds<TimedPowerUp> kinds{
        {"CardDuration", Tuning::Make<PowerUpCardDuration>},
        {"AutoMerge", Tuning::Make<PowerUpAutoMerge>},
        {"X2Gold", Tuning::Make<PowerUpX2Gold>},
        {"Damage", Tuning::Make<PowerUpDamage>},
        {"GoldMonster", Tuning::Make<PowerUpGoldMonster>},
        {"RandomCard", Tuning::Make<PowerUpRandomCard>},
    };
    powerUps = Tuning::ReadKinds(data["powerUps"], kinds);

    const std::vector<DataValue> entries = data["powerUps"].Items();
    for (const auto& kind : kinds) {
        // The search goes from the known kinds to the entries, because only that direction finds a
        // kind nobody listed. Without a "Damage" entry, for example, the requirement fails with
        // "lacks the kind Damage".
        const auto isOfKind = [&](const DataValue& entry) { return entry["kind"].Text() == kind.first; };
        data["powerUps"].Require(std::ranges::any_of(entries, isOfKind), "lacks the kind " + kind.first);
    }
}
