/*
 * Handles the popup's two buttons. The rating counts as given as soon as the store is about to
 * open, whatever the player then does there.
 */
#include "services/device/RatePopup.h"

#include "foundation/storage/Settings.h"
#include "game/startup/Constants.h"
#include "presentation/audio/SoundManager.h"
#include "services/device/StoreUtils.h"

void RatePopup::OnRateButtonClicked() {
    Dismiss(false);
    Kestrom::Settings::SetRated(true);
    StoreUtils::OpenStore(Constants::APP_ID());
    SoundManager::instance->PlaySoundButtonClick();
}

void RatePopup::Close() {
    OnCloseButtonClicked();
    SoundManager::instance->PlaySoundButtonClick();
}
