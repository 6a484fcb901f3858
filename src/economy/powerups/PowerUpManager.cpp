/*
 * Gathers the boosts from the tuning resource, binds them to the storage and picks out those that
 * other code asks for by kind. The manager holds pointers to boosts that the resource owns, so the
 * resource must outlive it.
 */
#include "economy/powerups/PowerUpManager.h"

#include "economy/Tuning.h"

PowerUpManager::PowerUpManager(const PowerUpResource& resource, IPersistentDataStorage& storage)
    : storage(storage),
      powerUps(Tuning::Pointers(resource.powerUps)),
      x2SpeedPowerUp(Tuning::FirstOfKind<PowerUpCardDuration>(resource.powerUps)),
      autoMergePowerUp(Tuning::FirstOfKind<PowerUpAutoMerge>(resource.powerUps)),
      x2GoldPowerUp(Tuning::FirstOfKind<PowerUpX2Gold>(resource.powerUps)),
      luckyPowerUp(Tuning::FirstOfKind<PowerUpRandomCard>(resource.powerUps)),
      damagePowerUp(Tuning::FirstOfKind<PowerUpDamage>(resource.powerUps)) {
    for (TimedPowerUp* const powerUp : powerUps) {
        storage.TryBind(*powerUp);
        // Chosen by type and not by id, so renaming a boost in the tuning does not change this
        // list.
        const bool isGift = dynamic_cast<PowerUpDamage*>(powerUp) || dynamic_cast<PowerUpRandomCard*>(powerUp);
        if (isGift) powerUpsNoCard.push_back(powerUp);
    }
}

std::vector<TimedPowerUp*> PowerUpManager::InactivePowerUps() const {
    std::vector<TimedPowerUp*> inactive = powerUpsNoCard;
    // Works on a copy, so the full list stays as it was built. The result is empty when all of
    // these boosts run.
    std::erase_if(inactive, [](const TimedPowerUp* powerUp) { return powerUp->Activated(); });
    return inactive;
}

void PowerUpManager::Save() {
    // Idle boosts are stored as well as running ones.
    for (const TimedPowerUp* const powerUp : powerUps) storage.Store(*powerUp);
}
