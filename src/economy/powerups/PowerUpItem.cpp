/*
 * Fills the shared video popup with one boost's icon, texts and callbacks. A completed video calls
 * ActivateOrRefresh on that same boost, so it must still exist by then.
 */
#include "economy/powerups/PowerUpItem.h"

#include "economy/powerups/TimedPowerUp.h"
#include "presentation/frames/HUD1.h"
#include "services/ads/VideoData.h"
#include "services/ads/VideoOffer.h"

void PowerUpItem::ShowPopup(TimedPowerUp& powerUp) const {
    HUD1::instance->ShowVideoPopup({
        .videoType = powerUp.VideoType(),
        .onWatchVideoCompleted = {&powerUp, &TimedPowerUp::ActivateOrRefresh},
        .onWatchVideoNotCompleted = &VideoOffer::NotifyNotCompleted,
        .ui = VideoUI{powerUp.icon, powerUp.Description(), powerUp.Name()},
    });
}
