/*
 * Builds the bar along the bottom of the screen, with the generator's button in the middle and two
 * slots on each side. BuildBottomBar adds the BottomBanner to the bar first, because the helpers
 * then fill its fields with the badges they make. The strength slot does not go through the
 * banner: its two displays sit on the slot itself and get their values from ParameterListeners.
 */
#include "scene/hud/BottomBar.h"

#include "economy/prestige/BeanButton.h"
#include "economy/shops/CanonShop.h"
#include "game/battle/ParameterListener.h"
#include "game/board/TapTap.h"
#include "game/startup/Constants.h"
#include "presentation/camera/Padinator.h"
#include "presentation/hud/BottomBanner.h"
#include "presentation/hud/CriticalDisplay.h"
#include "presentation/hud/DPS.h"
#include "scene/board/TapButton.h"

namespace {

constexpr float TAP_BUTTON_ROOM = 252;
constexpr float SLOT_HEIGHT = 104;
constexpr float SLOT_GAP = 8;
constexpr float SLOT_Y = 66;
constexpr Color CAPTION = Color::Hex(0xd9c8ff);

// The slots count outwards from the generator's button: -1 and -2 on its left, 1 and 2 on its right.
Widget<> Slot(const Container& bar, const BottomBarLayout& layout, int slot) {
    // Half the room of the middle button, then slot widths up to the slot's own centre. With a
    // slotWidth of 120, slot 1 stands at 126 + 60 = 186 and slot -2 at -(126 + 180) = -306;
    // copysign carries the side over.
    const float distance = TAP_BUTTON_ROOM / 2 + layout.slotWidth * (float(std::abs(slot)) - 0.5f);
    return bar.Group("Slot")
        .At(Anchor::Bottom, std::copysign(distance, float(slot)), SLOT_Y)
        .Sized(layout.slotWidth - SLOT_GAP, SLOT_HEIGHT);
}

// Adds a new listener at each call, so one slot can watch several formulas, as BuildStrength does
// with two. The caller subscribes to the event returned.
Event<IParameter&>& OnChanged(const Container& place, std::string formula) {
    auto& listener = place.Inside().Add<ParameterListener>();
    listener.parameterName = std::move(formula);
    return listener.onChanged;
}

void BuildCardShopButton(const Container& slot, BottomBanner& banner) {
    const auto button = slot.Button(Tone::Navigate).Fill().Calls(&BottomBanner::ShowCardShopPopup, "ShowCardShopPopup");
    // The cannon and the lock share one spot, so CanonShop is given both, to show one in place of
    // the other.
    auto& state = button.Add<CanonShop>();
    state.OnIconObj = button.Icon("icons/cannon", 76).At(0, 4);
    state.OffIconObj = button.Icon("icons/lock", 60).At(0, 4);
    banner.iconNotificationShop = button.Badge().Hidden();
}

void BuildRelicButton(const Container& slot, BottomBanner& banner) {
    const auto button =
        slot.Button(Tone::Relic).Fill().Calls(&BottomBanner::ShowArtifactAndPrestige, "ShowArtifactAndPrestige");
    auto& state = button.Add<BeanButton>();
    state.OnIconObj = button.Icon("icons/relic", 76).At(0, 4);
    state.OffIconObj = button.Icon("icons/lock", 60).At(0, 4);
    banner.iconNotiPrestige = button.Badge().At(Anchor::TopRight, -20, -6).Hidden();
}

void BuildStrength(const Container& slot) {
    slot.Label("LABEL.TOTAL_DPS", Ink::Light(20).In(CAPTION)).Across(Anchor::Top, -2, 28, -2);

    auto& dps = slot.Inside().Add<DPS>();
    dps.damageBoostIcon = slot.Picture("ui/tag").Across(Anchor::Center, 8, 42, -2).Hidden();  // lights up the number
    dps.totalDamageText = slot.Value(Ink::Light(32)).Across(Anchor::Center, 9, 40, 3);
    OnChanged(slot, Constants::TotalDamage) += {&dps, &DPS::OnTotalDamageChanged2};

    auto& critical = slot.Inside().Add<CriticalDisplay>();
    // Amount returns the number as its component and the row as its object, so At moves the icon
    // along with the number.
    critical.criticalText = slot.Amount("icons/critical", Ink::Light(24).In(Palette::GOLD)).At(Anchor::Bottom, 0, 18);
    OnChanged(slot, Constants::CriticalChance) += {&critical, &CriticalDisplay::OnCriticalChanged};
}

}  // namespace

BottomBanner& BuildBottomBar(const Container& parent, const BottomBarLayout& layout) {
    constexpr float HEIGHT = BottomBarLayout::HEIGHT;
    // Centred at half its height, so that it reaches from the screen's edge up to 150.
    const auto bar = parent.Picture("ui/bar_bottom").Across(Anchor::Bottom, HEIGHT / 2, HEIGHT).Solid().Hidden();
    bar.Add<Padinator>();
    auto& banner = bar.Add<BottomBanner>();

    banner.taptap = BuildTapButton(bar).At(Anchor::Bottom, 0, 82);

    Slot(bar, layout, -1)
        .IconButton(Tone::Confirm, "icons/gem")
        .Fill()
        .Calls(&BottomBanner::ShowGemShopPopup, "ShowGemShopPopup");
    BuildCardShopButton(Slot(bar, layout, -2), banner);

    BuildRelicButton(Slot(bar, layout, 1), banner);
    BuildStrength(Slot(bar, layout, 2));
    return banner;
}
