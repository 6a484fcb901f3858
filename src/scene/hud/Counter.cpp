/*
 * Builds the pill first, then the number and the icon inside it.
 */
#include "scene/hud/Counter.h"

namespace {

constexpr float HEIGHT = 56;
constexpr float ICON_ROOM = 48;

}  // namespace

Counter::Counter(const Container& parent, std::string_view iconSprite, float width)
    : pill(parent.Picture("ui/pill").Sized(width, HEIGHT)),
      number(pill.Value(Ink::Light(32)).Fill(ICON_ROOM, 0, 16, 0)),
      icon(pill.Picture(iconSprite).At(Anchor::Left, 12, 0)) {}

Widget<RippleButton> Counter::PlusButton() const {
    // Widens the right margin from 16 to 56, because the button reaches 52 units into the pill.
    number.Fill(ICON_ROOM, 0, 56, 0);
    return pill.IconButton(Tone::Confirm, "icons/plus").At(Anchor::Right, -20, -1).Sized(64, 66);
}
