/*
 * Builds the row of one artifact on an object that it is given. SetLooks first fills the
 * ArtifacItem with sprites, colours and text keys for its states; the rest lays out the
 * background, the tile, the name, the buttons and two level lines, and stores them in the item,
 * which can then change them. No artifact's data is set here.
 */
#include "scene/prestige/ArtifactRow.h"

#include "economy/artifacts/ArtifacItem.h"
#include "scene/kit/ButtonFace.h"
#include "scene/kit/Widget.h"

namespace {

constexpr Color LOCKED_INK = Color::Hex(0x6b6480);
constexpr Color DIMMED = Color::Hex(0xe4e0ee);

void SetLooks(ArtifacItem& item) {
    // In these pairs the normal look comes first and the locked or disabled one second; keep that
    // order in every pair. The relic icon is the same in both.
    item.artifacItemBG = {&Sprite::Named("ui/row"), &Sprite::Named("ui/row_disabled")};
    item.nameColor = {Palette::INK, LOCKED_INK};
    item.levelColor = {Palette::INK, LOCKED_INK};
    item.nextLevelColor = {Palette::SOFT_INK, LOCKED_INK};
    item.purchaseSprite = {&ButtonFace::SpriteOf(Tone::Confirm), &ButtonFace::SpriteOf(Tone::Disabled)};
    item.beanSprite = {&Sprite::Named("icons/relic"), &Sprite::Named("icons/relic")};
    item.priceColor = {Palette::WHITE, DIMMED};
    item.bonusColor = Palette::DARK_GREEN;

    item.levelKey = KeySelector("MORE.ARTIFACT_LEVEL");
    item.nextLevelKey = KeySelector("MORE.ARTIFACT_NEXT_LEVEL");
    item.maxLevelKey = KeySelector("MORE.ARTIFACT_MAX_LEVEL");
    item.maxKey = KeySelector("LABEL.MAX_CAPITAL");
}

void AddButtons(const Container& place, ArtifacItem& item) {
    // The receiver is passed directly, so Calls need not search the parents for it.
    const auto buy = place.Button(Tone::Confirm).Fill().Calls(item, &ArtifacItem::Purchase, "Purchase");
    item.purchaseImage = buy.Owner().Get<Image>();
    // The two labels share key and place and differ in ink; the item holds both, one for each
    // state.
    item.labelUpgradeEnable = buy.Label("MAG_TOOL.UPGRADE", Ink::Light(24)).Across(Anchor::Top, -26, 34, 10);
    item.labelUpgradeDisable =
        buy.Label("MAG_TOOL.UPGRADE", Ink::Light(24).In(DIMMED)).Across(Anchor::Top, -26, 34, 10);

    const auto price = buy.Amount("icons/relic", Ink::Light(30)).At(0, -12);
    item.priceText = price;
    // An Amount's part is its number, so the icon has to be looked up under its object.
    item.beanImage = price.Owner().GetInChildren<Image>(Among::All);

    // Covers the same place as the buy button, but as a picture it cannot be pressed.
    const auto top = place.Picture("ui/button_gold").Fill();
    top.Label("LABEL.MAX_CAPITAL", Ink::Light(36)).Fill(12, 6, 12, 14);
    item.buttonMax = top;
}

}  // namespace

void BuildArtifactRow(Object& root) {
    const auto row = AsWidget(root).Sized(600, 212);
    auto& item = row.Add<ArtifacItem>();
    SetLooks(item);
    item.artifacItemBGImage = row.Picture("ui/row").Fill();

    // The tile takes 16 to 128 from the left edge. The name starts at 144 and ends 200 before the
    // right edge, clear of the buttons, which begin 102 + 86 = 188 before it.
    const auto tile = row.Picture("ui/tile_blue").At(Anchor::TopLeft, 72, -68).Sized(112, 112);
    item.tileImage = tile;
    item.avatarImage = tile.Icon("icons/lock", 72);
    item.effectAvatar = tile.Skeleton("artifact:damage").Scaled(0.92f);

    item.nameText = row.Value(Ink::Dark(32).Left().Wrapped()).Fill(144, 20, 200, 96);
    AddButtons(row.Group("Buttons").At(Anchor::TopRight, -102, -68).Sized(172, 104), item);

    // The level stands over the next level, at 66 and 32 above the bottom. Icons end at 34 + 13 =
    // 47, so the texts start at 56.
    item.levelIcon = row.Icon("icons/arrow_right", 26).At(Anchor::BottomLeft, 34, 66);
    item.levelText = row.Value(Ink::Dark(26).Left()).Across(Anchor::Bottom, 66, 34, 56);
    item.nextLevelIcon = row.Icon("icons/arrow_up", 26).At(Anchor::BottomLeft, 34, 32);
    item.nextLevelText = row.Value(Ink::Soft(24).Left()).Across(Anchor::Bottom, 32, 32, 56);
}
