/*
 * Tells whether the player can pay a price in gems, and gives notice when not.
 */
#include "economy/shops/GemPrice.h"

#include "foundation/storage/PreslessData.h"
#include "platform/device/SystemMessages.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/localization/Localizer.h"

bool GemPrice::Check(int64_t price) {
    // An exact balance is enough: 50 gems pass a price of 50. Nothing is deducted; the caller
    // spends.
    if (PreslessData::Instance().Gems().Value() >= price) return true;
    SoundManager::instance->PlaySoundButtonNotAvailable();
    SystemMessages::Instance().ShowToast(Localizer::GetString("BT_GEM_NOT_ENOUGH"));
    return false;
}
