/*
 * Works out the gold in a box from the original price of the highest unlocked card, with the
 * boosts applied when the box is opened. The result has one amount for a normal box and three
 * shuffled ones for a chest.
 */
#include "economy/boxes/GoldBoxData.h"

#include "economy/powerups/PowerUpManager.h"
#include "economy/shops/CardShopPopup.h"
#include "economy/shops/GameData.h"
#include "foundation/storage/Settings.h"
#include "game/startup/Constants.h"
#include "platform/objects/Random.h"
#include "presentation/frames/HUD1.h"

GoldBoxData::GoldBoxData(GoldBoxType type) : type(type) {
    // The type is already set by the initializer list, which matters because GenChestValue reads
    // it.
    const int level = HUD1::instance->cardShopPopup->GetHighestCardLevelUnlocked();
    goldValue = GenChestValue(GameData::Instance().CardPriceOrigin(level));
}

std::vector<SecuredDouble> GoldBoxData::GenChestValue(SecuredDouble goldOrigin) const {
    double base = goldOrigin;
    if (Kestrom::Settings::PermanentX2Gold()) base *= 2;
    // The two boosts stack: with both, a base of 100 becomes 400.
    if (PowerUpManager::Instance()->X2GoldPowerUp().Activated()) base *= 2;

    if (type == GoldBoxType::Normal) {
        return {base *
                Random::Range(Constants::GoldBoxNormalValueMultiplierMin, Constants::GoldBoxNormalValueMultiplierMax)};
    }

    // The shares add up to the base: 600 gives 100, 200 and 300, in an order drawn below.
    std::vector<double> shares{base / 6, base / 3, base / 2};
    std::vector<SecuredDouble> shuffled;
    while (!shares.empty()) {
        const auto drawn = shares.begin() + Random::Range(0, int(shares.size()));
        shuffled.emplace_back(*drawn);
        shares.erase(drawn);
    }
    return shuffled;
}
