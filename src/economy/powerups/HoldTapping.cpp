/*
 * Shows and switches the stored hold-tapping flag. A click opens the popup while the flag is off.
 * The popup answers a purchase or a video with HOLD_TAPPING_STATE_CHANGED, and the handler here
 * stores the flag, redraws the label and sets TapTap going. The component listens only while it is
 * enabled, so it must be enabled when that event is sent.
 */
#include "economy/powerups/HoldTapping.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/storage/Settings.h"
#include "game/board/TapTap.h"
#include "platform/ui/Text.h"
#include "presentation/frames/HUD1.h"
#include "presentation/localization/Localizer.h"
#include "presentation/localization/Wording.h"

void HoldTapping::OnHoldTapClicked() const {
    if (!Kestrom::Settings::HoldTapping()) HUD1::instance->ShowHoldTappingPopup();
}

// The timer ends with the scene that started it, and a flag left over would never be cleared.
void HoldTapping::Awake() {
    if (Kestrom::Settings::HoldTapping()) Kestrom::Settings::SetHoldTapping(false);
}

void HoldTapping::OnEnable() {
    auto& bus = EventDispatcher::Instance();
    bus.AddListener(EventName::HOLD_TAPPING_STATE_CHANGED, {this, &HoldTapping::OnHoldTappingStateChanged});
    bus.AddListener(EventName::ON_LANGUAGE_CHANGED, {this, &HoldTapping::UpdateHoldText});
    // The flag or the language may have changed while the label was not listening.
    UpdateHoldText();
}

void HoldTapping::OnDisable() {
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventName::HOLD_TAPPING_STATE_CHANGED, {this, &HoldTapping::OnHoldTappingStateChanged});
    bus.RemoveListener(EventName::ON_LANGUAGE_CHANGED, {this, &HoldTapping::UpdateHoldText});
}

void HoldTapping::OnHoldTappingStateChanged(bool on) const {
    // Stored first, because UpdateHoldText reads the flag back from the settings.
    Kestrom::Settings::SetHoldTapping(on);
    UpdateHoldText();
    // Switching off needs no call to TapTap from here; it only stores the flag and redraws the
    // label.
    if (on) TapTap::instance->StartEnableHoldTapping();
}

void HoldTapping::UpdateHoldText() const {
    const char* const key = Kestrom::Settings::HoldTapping() ? "SET.ON" : "SET.OFF";
    holdEnableText->SetText(Wording::ToUpper(Localizer::GetString(key)));
}
