#pragma once

#include <vector>

#include "economy/EconomyManager.h"
#include "economy/powerups/PowerUpAutoMerge.h"
#include "economy/powerups/PowerUpCardDuration.h"
#include "economy/powerups/PowerUpDamage.h"
#include "economy/powerups/PowerUpRandomCard.h"
#include "economy/powerups/PowerUpResource.h"
#include "economy/powerups/PowerUpX2Gold.h"

// Owns the power-ups and hands them out by kind. Those saved with time left resume while it loads, which is before
// Instance is set and before any view can have subscribed.
class PowerUpManager : public Tracked, public EconomyManager<PowerUpManager, PowerUpResource> {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "Instance already existed";

    PowerUpManager(const PowerUpResource& resource, IPersistentDataStorage& storage);

    const std::vector<TimedPowerUp*>& PowerUps() const { return powerUps; }

    // What a gift box may offer (damage and luck), and those of them that are not running.
    const std::vector<TimedPowerUp*>& PowerUpsNoCard() const { return powerUpsNoCard; }
    std::vector<TimedPowerUp*> InactivePowerUps() const;

    PowerUpCardDuration& X2SpeedPowerUp() const { return *x2SpeedPowerUp; }
    PowerUpCardDuration& PowerUpCard() const { return *x2SpeedPowerUp; }
    PowerUpAutoMerge& AutoMergePowerUp() const { return *autoMergePowerUp; }
    PowerUpX2Gold& X2GoldPowerUp() const { return *x2GoldPowerUp; }
    PowerUpRandomCard& LuckyPowerUp() const { return *luckyPowerUp; }
    PowerUpDamage& DamagePowerUp() const { return *damagePowerUp; }

    // Into the store; the whole-game save writes the file.
    void Save();

private:
    IPersistentDataStorage& storage;
    std::vector<TimedPowerUp*> powerUps;
    std::vector<TimedPowerUp*> powerUpsNoCard;
    PowerUpCardDuration* x2SpeedPowerUp;
    PowerUpAutoMerge* autoMergePowerUp;
    PowerUpX2Gold* x2GoldPowerUp;
    PowerUpRandomCard* luckyPowerUp;
    PowerUpDamage* damagePowerUp;
};
