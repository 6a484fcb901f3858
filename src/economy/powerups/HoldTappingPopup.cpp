/*
 * Starts the hold-tapping booster for gems or for a video. Both ways end in
 * StartEnableHoldTapping, which only sends an event; the HoldTapping button acts on it.
 */
#include "economy/powerups/HoldTappingPopup.h"

#include "economy/shops/GemPrice.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/util/Logger.h"
#include "game/startup/Constants.h"
#include "platform/ui/Text.h"
#include "presentation/frames/HUD1.h"
#include "presentation/localization/Localizer.h"
#include "services/ads/VideoOffer.h"

void HoldTappingPopup::OnSpendGemsClicked() {
    // If the check fails, nothing is spent and the popup stays open.
    if (!GemPrice::Check(Constants::HoldTappingGemPrice)) return;
    PreslessData& data = PreslessData::Instance();
    Logger::DebugFormat("CurrentGem: {0}", data.Gems().Value());
    data.SpendGems(Constants::HoldTappingGemPrice);
    Logger::DebugFormat("Affter spend gem: {0}", data.Gems().Value());
    Dismiss(false);
    StartEnableHoldTapping();
}

void HoldTappingPopup::OnWatchVideoButtonClicked() {
    // Bound to the HUD and not to this popup, which is already dismissed when the video ends
    // without a reward.
    const Action reopen{HUD1::instance.Get(), &HUD1::ShowHoldTappingPopup};
    // The popup closes only if the offer is accepted; otherwise the player can still choose gems.
    if (VideoOffer::Accept(VideoOffer::Type::HOLD_TAPPING, &StartEnableHoldTapping, reopen)) Dismiss(false);
}

void HoldTappingPopup::StartEnableHoldTapping() {
    // Being static, this can serve as the video's callback without needing the popup that offered
    // it.
    EventDispatcher::Instance().Dispatch(EventName::HOLD_TAPPING_STATE_CHANGED, true);
}

void HoldTappingPopup::OnEnable() {
    description->SetText(Localizer::GetString("BT_HOLD_TAP_DES", ToText(Constants::HoldTappingTimeSeconds)));
}
