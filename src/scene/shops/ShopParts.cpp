/*
 * Builds widgets inside a given container and hands them back for the caller to place, fill and
 * wire.
 */
#include "scene/shops/ShopParts.h"

#include "platform/ui/TextFitter.h"
#include "scene/hud/CurrencyStrip.h"

namespace {

constexpr float RAYS_SIZE = 512;

// The shade still covers the screen while its popup pops up from a smaller scale.
constexpr float SHADE_OVERHANG = 160;

}  // namespace

Widget<> AddShopOverlay(const Container& screen, std::string name) {
    const auto overlay = screen.Group(std::move(name)).Fill().Hidden();
    // The negative margin reaches 160 past each edge, so at scale 0.8 the shade still covers a
    // screen 1280 wide: (1280 + 320) * 0.8 = 1280.
    overlay.Shade(Palette::DIM).Fill(-SHADE_OVERHANG).Solid();
    return overlay;
}

void AddBalances(const Container& screen, bool offersGems) {
    BuildCurrencyStrip(screen, offersGems).Owner().SetAsLastSibling();
}

// Members are built in the order of their declaration, and each needs an earlier one: count and
// background hang on plate, icon on count.
PiecePlate::PiecePlate(const Container& parent, float textSize)
    : plate(parent.Picture("ui/pill").Sized(0, textSize + 24)),
      count(plate.Value(Ink::Light(textSize)).Sized(0, textSize + 12).At(Anchor::Left, 0, 1)),
      icon(count.Icon("", textSize + 10).At(Anchor::Right, 4, 0)),
      background(plate.Add<PiecesBackground>()) {
    count.Add<TextFitter>(Axis::Horizontal);
    // With its pivot on the left the fitted text grows to the right, and the icon on its right
    // edge moves along.
    count.Owner().SetPivot(Anchor::Left);
    icon.Owner().SetPivot(Anchor::Left);
    background.status = count;
    background.pieceIcon = icon;
    background.paddingSide = 18;
}

GemButton::GemButton(const Container& parent, Tone tone, std::string_view key)
    : button(parent.Button(tone).Sized(320, 120)), price(button.Amount("icons/gem", Ink::Light(36)).At(0, -16)) {
    button.Label(key, Ink::Light(30)).Across(Anchor::Top, -30, 40, 16);
}

Widget<SkeletalAnimation> AddRays(const Container& parent, float size) {
    // The size becomes a scale: 700 gives 700 / 512, about 1.37.
    return parent.Skeleton("reward_rays", "idle").Scaled(size / RAYS_SIZE);
}
