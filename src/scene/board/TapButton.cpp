/*
 * Builds the button of the TapTap generator: a click goes to OnClick, a tinted face over the
 * button fills from the left as the cooldown's progress, and two captions tell whether it can be
 * tapped or is full.
 */
#include "scene/board/TapButton.h"

#include "game/board/TapTap.h"
#include "presentation/hud/CooldownProgress.h"

namespace {

constexpr float2 SIZE{244, 136};
constexpr Color CHARGE = Color::Hex(0xfff3a0, 0.6f);

Widget<> AddCaption(const Container& button, std::string_view icon, std::string_view key) {
    const auto caption = button.Group(std::string(key)).Fill(0, 0, 0, 8);
    caption.Icon(icon, 80).At(Anchor::Left, 58, 0);
    caption.Label(key, Ink::Light(52)).Fill(100, 20, 16, 20);
    return caption;
}

}  // namespace

Widget<TapTap> BuildTapButton(const Container& parent) {
    const auto button = parent.Button(Tone::Orange).Sized(SIZE.x, SIZE.y);
    auto& generator = button.Add<TapTap>();
    button.Calls(generator, &TapTap::OnClick, "OnClick");

    const auto charge = button.Picture("ui/button_face").Fill().Tinted(CHARGE);
    charge->fill = Image::Fill::FromLeft;
    generator.cooldownProgress = charge.Add<CooldownProgress>();
    generator.cooldownProgress->progress = charge;

    generator.taptapLabel = AddCaption(button, "icons/box", "BT.TAP");
    // Hidden at first, since both captions fill the same place.
    generator.fullLabel = AddCaption(button, "icons/lock", "BT.FULL").Hidden();
    // Pairs the button's object with the TapTap, so the caller can place one and use the other.
    return {button.Owner(), generator};
}
