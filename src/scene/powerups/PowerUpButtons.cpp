/*
 * Builds four power-up buttons and a label on a strip. AddButton places an empty button by its
 * slot, the power-up component is added to that same button, and the face is built on top: Dress
 * gives a locked and an unlocked look with a time bar, AddFace a plain icon with room for a
 * caption. Calls comes after the component, because it looks the component up and dereferences it
 * at once.
 */
#include "scene/powerups/PowerUpButtons.h"

#include "economy/powerups/AutoMergePowerUp.h"
#include "economy/powerups/HoldTapping.h"
#include "economy/powerups/LuckyBoostDisplay.h"
#include "economy/powerups/SpeedUpPowerUp.h"
#include "economy/powerups/X2GoldPowerUp.h"
#include "scene/kit/Widget.h"

namespace {

constexpr float2 BUTTON_SIZE{88, 76};
constexpr float BUTTON_GAP = 8;
// The height as seen. Dress builds the bar at twice the size and halves it: 2 * 88 - 16 = 160 by
// 36 becomes 80 by 18.
constexpr float BAR_HEIGHT = 18;

const Ink CAPTION = Ink::Light(22);

// The slots count inwards from the screen's edges: 1 and 2 on the left, -1 and -2 on the right.
Widget<RippleButton> AddButton(const Container& strip, int slot) {
    // Distance of the button's centre from its edge: 96 - 44 = 52 for slot 1 and 192 - 44 = 148
    // for slot 2. The slot's sign then turns it inwards. Slot 0 must not be used: it would land 44
    // beyond the right edge.
    const float inset = (BUTTON_SIZE.x + BUTTON_GAP) * float(std::abs(slot)) - BUTTON_SIZE.x / 2;
    return strip.Button(Tone::Gem)
        .At(slot > 0 ? Anchor::Left : Anchor::Right, std::copysign(inset, float(slot)), 2)
        .Sized(BUTTON_SIZE.x, BUTTON_SIZE.y);
}

// The result is the room for the caption.
Widget<> AddFace(const Container& button, std::string_view icon) {
    button.Icon(icon, 50).At(0, 12);
    return button.Group("Caption").Across(Anchor::Bottom, 19, 28, 3);
}

// The result is the room for the caption of the unlocked look.
Widget<> Dress(PowerUpButton& powerUp, std::string_view icon) {
    // Both looks fill the button and are kept by the power-up, so that it can switch between them.
    // The bar is added to the button itself and so belongs to neither look.
    const Container button(powerUp.Owner());
    const auto unlocked = button.Group("Unlocked").Fill();
    powerUp.OnIconObj = unlocked;

    const auto locked = button.Group("Locked").Fill();
    locked.Icon(icon, 50).At(0, 6).Tinted(Palette::INK.WithAlpha(0.3f));
    locked.Icon("icons/lock", 40).At(16, -4);
    powerUp.OffIconObj = locked;

    // At half their size, the ends of the track and its fill suit a thin bar.
    const auto bar = button.Bar(Palette::GOLD)
                         .At(Anchor::Bottom, 0, -BAR_HEIGHT / 2 + 2)
                         .Sized(2 * BUTTON_SIZE.x - 16, 2 * BAR_HEIGHT)
                         .Scaled(0.5f);
    // One widget serves both fields: by the field's type it converts to the fill or to the bar's
    // object.
    powerUp.timeSlider = bar;
    powerUp.timeSliderChil = bar;
    return AddFace(unlocked, icon);
}

void BuildLuckyLabel(const Container& strip) {
    const auto plate = strip.Picture("ui/track").At(0, -8).Sized(228, 36);
    plate.Icon("icons/clover", 30).At(Anchor::Left, 24, 0);
    // The left margin of 42 clears the clover, which ends at 24 + 15 = 39.
    plate.Add<LuckyBoostDisplay>().luckyBoostText = plate.Value(CAPTION).Fill(42, 0, 12, 0);
}

}  // namespace

void BuildPowerUpButtons(const Container& strip) {
    const auto merge = AddButton(strip, 1);
    Dress(merge.Add<AutoMergePowerUp>(), "icons/auto_merge").Label("PW.AUTO_MERGE_BUT", CAPTION);
    merge.Calls(&AutoMergePowerUp::OnClick, "OnClick");

    const auto gold = AddButton(strip, 2);
    Dress(gold.Add<X2GoldPowerUp>(), "icons/coin").Label("LABEL.X2", CAPTION);
    gold.Calls(&X2GoldPowerUp::OnClick, "OnClick");

    BuildLuckyLabel(strip);

    const auto speed = AddButton(strip, -2);
    auto& speedUp = speed.Add<SpeedUpPowerUp>();
    // A Value, not a Label like the two above, because code writes the factor.
    speedUp.factorText = Dress(speedUp, "icons/lightning").Value(CAPTION);
    speed.Calls(&SpeedUpPowerUp::OnClickSpeedUp, "OnClickSpeedUp");

    const auto hold = AddButton(strip, -1);
    // This one skips Dress, so it has no locked look and no time bar.
    hold.Add<HoldTapping>().holdEnableText = AddFace(hold, "icons/hold_tap").Value(CAPTION);
    hold.Calls(&HoldTapping::OnHoldTapClicked, "OnHoldTapClicked");
}
