/*
 * Builds the details of a cannon on an overlay it is given, and returns the CannonInfo that runs
 * them. That component is created first, and the helpers then add the evolution picture, the
 * damage lines and the action buttons while storing their widgets in its fields. Closing, evolving
 * and selling all call back into the same component.
 */
#include "scene/shops/CannonInfoPanel.h"

#include "economy/pieces/CannonInfo.h"
#include "economy/pieces/EvolveButton.h"
#include "scene/shops/ShopParts.h"

namespace {

constexpr Color SILHOUETTE = Color::Hex(0x000000, 0.45f);

// The cannon as it is, and beside it the shadow of its evolved form, which fills up with the pieces.
void AddEvolution(const Container& area, CannonInfo& info) {
    // The two tiles are 230 wide and centred 156 to either side, so they leave a gap from -41 to
    // 41. The arrow, 60 wide, fits between them with 11 to spare on each side.
    const auto now = area.Picture("ui/tile_blue").Sized(230, 230).At(-156, 14);
    info.avatar = now.Icon("", 200).At(0, 6);
    const auto level = now.Picture("ui/pill").Sized(180, 52).At(Anchor::Bottom, 0, 0);
    info.level = level.Value(Ink::Light(28).In(Palette::GOLD)).Fill(14, 2, 14, 4);

    area.Icon("icons/arrow_right", 60).At(0, 14);

    const auto evolved = area.Picture("ui/tile_purple").Sized(230, 230).At(156, 14);
    // The silhouette and the filling picture share one size and place, and must keep doing so. The
    // second is added on top and uncovered from the bottom, so the dark shape shows where it is
    // not yet filled.
    info.backgroundFillPiece = evolved.Icon("", 190).At(0, 12).Tinted(SILHOUETTE);
    info.fillPiece = evolved.Icon("", 190).At(0, 12);
    info.fillPiece->fill = Image::Fill::FromBottom;
    const PiecePlate pieces(evolved, 28);
    pieces.plate.At(Anchor::Bottom, 0, 0);
    info.pieceStatus = pieces.count;
    info.pieceIcon = pieces.icon;
    info.piecesBackground = pieces.background;

    // Centred on the tile of the present cannon, so the two positions have to move together.
    info.evolveEffect = area.Skeleton("evolve_burst").At(-156, 14);
}

void AddDamage(const Panel& panel, CannonInfo& info) {
    // The height of 0 is a start value: the fitting layout sets it from the padding and the lines,
    // at least 12 + 52 + 52 + 12 = 128.
    const auto well = panel.Picture("ui/well").Sized(panel.InnerWidth(), 0);
    auto& lines = well.Add<VerticalLayout>();
    lines.padding = {.top = 12, .bottom = 12};
    lines.fit = true;
    const float width = panel.InnerWidth() - 48;

    const auto now = well.Label("SHOP.DAMAGE", Ink::Dark(30).Left()).Sized(width, 52);
    // The number is a child of its caption and aligned right, so both share one line.
    info.damage = now.Value(Ink::Dark(34).In(Palette::DARK_RED).Right());

    const auto next = well.Value(Ink::Soft(30).Left()).Sized(width, 52);
    info.nextLevelLabel = next;
    info.nextLevelDamage = next.Value(Ink::Dark(34).In(Palette::DARK_GREEN).Right());
}

// Makes one priced button and the EvolveButton that holds its price. The Disabled tone also
// switches off interaction, so look and behaviour cannot differ at the start.
EvolveButton& AddAction(const Container& area, Tone tone, std::string_view key) {
    const GemButton face(area, tone, key);
    face.button->interactable = tone != Tone::Disabled;
    auto& action = face.button.Add<EvolveButton>();
    action.price = face.price;
    return action;
}

// Each action has an enabled and a disabled button, kept in separate fields. Both of a pair call
// the same method, and the disabled one is held back by its interactable flag alone.
void AddActions(const Container& area, CannonInfo& info) {
    info.levelUpEnable = AddAction(area, Tone::Confirm, "SHOP.EVOLVE");
    info.levelUpDisable = AddAction(area, Tone::Disabled, "SHOP.EVOLVE");
    info.sellButton = AddAction(area, Tone::Gold, "BT.SELL");
    info.sellDisableButton = AddAction(area, Tone::Disabled, "BT.SELL");

    for (const auto& action : {info.levelUpEnable, info.levelUpDisable}) {
        // The component and the Control sit on the same object, which is how the button is found
        // again from the action.
        action->Owner().Get<Control>()->Calls(info, &CannonInfo::EvolvedCannon, "EvolvedCannon");
    }
    for (const auto& action : {info.sellButton, info.sellDisableButton}) {
        action->Owner().Get<Control>()->Calls(info, &CannonInfo::SellPieces, "SellPieces");
    }
}

}  // namespace

CannonInfo& BuildCannonInfo(const Widget<>& overlay) {
    const Panel panel(overlay);
    // The helpers below write into this component, so it has to exist before them.
    auto& info = panel.Inside().Add<CannonInfo>();
    info.parent = overlay;
    info.cannonName = panel.Title();
    panel.CloseButton().Calls(info, &CannonInfo::Close, "Close");
    AddEvolution(panel.Area(276), info);
    AddDamage(panel, info);
    AddActions(panel.Area(120), info);
    return info;
}
