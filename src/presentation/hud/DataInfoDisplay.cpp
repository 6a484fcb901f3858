/*
 * Writes the three balances into their labels, on being enabled and again at each balance event
 * until it is disabled. Separately, SetPosition works out where the strip must stand to touch the
 * screen's top edge, whatever the size and place of its parent.
 */
#include "presentation/hud/DataInfoDisplay.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/FormattedCount.h"
#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "game/startup/Globals.h"
#include "platform/ui/Text.h"
#include "presentation/frames/HUD1.h"

namespace {

// OnEnable and OnDisable both walk this list, so an event added here is registered and removed
// alike.
constexpr std::string_view BALANCE_EVENTS[] = {EventName::COIN_CHANGED, EventName::GEM_CHANGED,
                                               EventName::REPUTATION_CHANGED};

}  // namespace

void DataInfoDisplay::OnShow() {
    goldText->SetText(Kestrom::Settings::GetCoins().FormattedString());
    gemText->SetText(FormattedCount(PreslessData::Instance().Gems().Value()));
    beanText->SetText(FormattedCount(PreslessData::Instance().Relics().Value()));
}

void DataInfoDisplay::ShowGemShop() {
    HUD1::instance->ShowGemShopPopup();
}

void DataInfoDisplay::SetPosition() {
    const float pad = Globals::iPhoneX() ? paddingTopScreenIphoneX : paddingTopScreen;
    const Object& parent = *Owner().Parent();
    // The distance from the parent's top edge to the screen's, with the parent's position measured
    // between the two centres. A screen 1920 high and a parent 1200 high standing at y 100 give
    // 360 - 100 = 260; a padding of 30 then puts the strip at 230.
    const float roomAbove = (HUD1::instance->Owner().Size().y - parent.Size().y) / 2 - parent.LocalPosition().y;
    Owner().SetAnchoredPosition({0, roomAbove - pad});
}

void DataInfoDisplay::OnEnable() {
    // Balances may have changed while the strip was not listening, so the labels are filled before
    // any event comes.
    OnShow();
    for (const std::string_view event : BALANCE_EVENTS) {
        EventDispatcher::Instance().AddListener(event, {this, &DataInfoDisplay::OnShow});
    }
}

void DataInfoDisplay::OnDisable() {
    for (const std::string_view event : BALANCE_EVENTS) {
        EventDispatcher::Instance().RemoveListener(event, {this, &DataInfoDisplay::OnShow});
    }
}
