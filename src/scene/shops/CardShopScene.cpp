/*
 * Builds the card shop and the popup that follows a received card, and registers both with the
 * hud. The shop gets an empty scrolling list and a template for its rows, together with an overlay
 * that shows the details of one cannon. A row made from the template carries a CardItem holding
 * the widgets, sprites and colours for both its enabled and its disabled look. Presses on the row,
 * the price button and the video button go to that item.
 */
#include "scene/shops/CardShopScene.h"

#include "economy/pieces/CannonInfo.h"
#include "economy/shops/CardShopPopup.h"
#include "economy/shops/ReceiveCardPopup.h"
#include "scene/kit/ButtonFace.h"
#include "scene/kit/PopupBuilder.h"
#include "scene/shops/CannonInfoPanel.h"
#include "scene/shops/ShopParts.h"

namespace {

// With a top padding of 10, six rows and the gaps after them take 10 + 6 * 146 = 886. A list of
// 920 then shows 34 of the seventh row, which hints that it scrolls. Change these sizes together.
constexpr float ROW_HEIGHT = 136;
constexpr float ROW_SPACING = 10;
constexpr float LIST_HEIGHT = 920;  // six rows and a glimpse of the seventh

// From the row's left edge.
constexpr float AVATAR_X = 72;
// The avatar is 112 wide and centred at 72, so it ends at 128 and the details start 12 after it.
constexpr float DETAILS_LEFT = 140;

// The muted shade is for text on a disabled row, and the faded one for light text on the disabled
// button and the piece bar.
constexpr Color MUTED = Color::Hex(0x6f6b88);
constexpr Color FADED = Color::Hex(0xe4e2ee);

void AddAvatar(const Container& row, CardItem& item) {
    const auto tile = row.Picture("ui/tile_blue").Sized(112, 112).At(Anchor::Left, AVATAR_X, 3);
    item.avatar = tile;
    item.avatarImage = tile.Icon("", 104).At(0, 9);
    const auto level = tile.Picture("ui/track").Sized(96, 32).At(Anchor::Bottom, 0, 9);
    item.levelText = level.Value(Ink::Light(21).In(Palette::GOLD)).Fill(4, 0, 4, 0);
    tile.Icon("icons/info", 32).At(Anchor::TopLeft, 6, -6);

    // Lies exactly over the avatar tile, with the same size and place, so the item has to show one
    // of the two and hide the other.
    const auto unknown = row.Picture("ui/tile_grey").Sized(112, 112).At(Anchor::Left, AVATAR_X, 3);
    item.avatarDisableImage = unknown;
    unknown.Icon("icons/question", 64);
}

void AddDetails(const Container& row, CardItem& item) {
    // The right inset of 204 keeps the text off the price button, which covers 14 to 198 from the
    // row's right edge.
    const auto column = row.Group("Column").Fill(DETAILS_LEFT, 0, 204, 4);
    // The name sits beside the details group and not in it, so it stays when the group is hidden
    // and the description for a hidden card takes its place.
    item.cardNameText = column.Value(Ink::Dark(30).Left()).Across(Anchor::Top, -29, 40);
    item.descriptionDisable =
        column.Label("SHOP.HIDDEN", Ink::Dark(22).In(MUTED).Left().Top().Wrapped()).Fill(0, 54, 0, 10);

    const auto details = column.Group("Details").Fill();
    item.details = details;
    item.damageIcon = details.Icon("icons/damage", 36).At(Anchor::Left, 16, 0);
    item.damageText = details.Value(Ink::Dark(28).Left()).Sized(156, 36).At(Anchor::Left, 118, -1);

    const auto bar = details.Bar(Palette::GREEN).Sized(172, 32).At(Anchor::BottomLeft, 104, 28);
    item.pieceBar = bar;
    item.pieceText = bar.Value(Ink::Light(22)).Fill(20, 0, 8, 0);
    item.pieceIcon = bar.Icon("", 42).At(Anchor::Left, 0, 0);
}

void AddButtons(const Container& row, CardItem& item) {
    const auto buy = row.PictureButton("ui/button_confirm").Sized(184, 102).At(Anchor::Right, -106, -1);
    buy.Calls(item, &CardItem::Purchase, "Purchase");
    item.purchaseImage = buy.Owner().Get<Image>();
    // Two captions lie on the same spot and differ in colour alone, so showing both would draw the
    // text twice.
    item.deployTextEnable = buy.Label("BT.DEPLOY", Ink::Light(26)).Across(Anchor::Top, -27, 36, 10);
    item.deployTextDisable = buy.Label("BT.DEPLOY", Ink::Light(26).In(FADED)).Across(Anchor::Top, -27, 36, 10);
    const auto price = buy.Amount("icons/coin", Ink::Light(25)).At(0, -14);
    item.priceText = price;
    // Amount hands back the text, so the coin has to be looked up as an Image beneath the text's
    // object.
    item.goldImage = price.Owner().GetInChildren<Image>(Among::All);

    const auto tag = buy.Picture("ui/tag").Sized(96, 38).At(Anchor::TopRight, -32, 6);
    tag.Label("LABEL.NEW", Ink::Light(22)).Fill(6, 2, 6, 4);
    item.textNew = tag;

    // Covers 204 to 296 from the right edge, which is the end of the details column, so it starts
    // hidden.
    const auto video = row.Button(Tone::Navigate).Sized(92, 78).At(Anchor::Right, -250, -19).Hidden();
    video.Calls(item, &CardItem::WatchVideo, "WatchVideo");
    video.Icon("icons/video", 44).At(0, 16);
    video.Label("SHOP.FREE", Ink::Light(21)).Across(Anchor::Bottom, 23, 28, 2);
    item.watchVideo = video;
}

// Gives the item both sets of sprites and colours, for it to choose from when the card's state
// changes. The sprites are kept as pointers and must outlive the item.
void SetLooks(CardItem& item) {
    item.detailBackgroundEnable = &Sprite::Named("ui/row");
    item.detailBackgroundDisable = &Sprite::Named("ui/row_disabled");
    item.purchaseEnableSprite = &ButtonFace::SpriteOf(Tone::Confirm);
    item.purchaseDisableSprite = &ButtonFace::SpriteOf(Tone::Disabled);
    item.enableNameColor = Palette::INK;
    item.damageEnableColor = Palette::DARK_RED;
    item.disableNameColor = item.damageDisableColor = MUTED;
    item.pieceEnableColor = item.priceEnableColor = Palette::WHITE;
    item.pieceDisableColor = item.priceDisableColor = FADED;
}

// Builds one row on an object it is given. The background comes first so that the avatar, the
// details and the buttons lie above it.
void BuildCardItem(Object& object) {
    const auto row = AsWidget(object).Sized(0, ROW_HEIGHT);
    auto& item = row.Add<CardItem>();
    SetLooks(item);

    const auto background = row.PictureButton("ui/row").Fill().Calls(item, &CardItem::ShowCannonInfo, "ShowCannonInfo");
    // A scale of 1 keeps the background still when pressed. The other parts are its siblings and
    // not its children, so they would not grow with it.
    background->activeScale = 1;
    item.cardDetailImage = background.Owner().Get<Image>();
    AddAvatar(row, item);
    AddDetails(row, item);
    AddButtons(row, item);
}

void BuildCardShopPopup(PopupBuilder<CardShopPopup> popup) {
    popup.Width(Panel::WIDE);
    popup.Title("LABEL.WEAPON");
    popup.CrossCalls(&CardShopPopup::Close, "Close");

    popup->gridCard = popup.Area(LIST_HEIGHT).List(ROW_SPACING).Inside().Get<VerticalLayout>();
    popup->gridCard->padding.top = ROW_SPACING;
    // With fitting off, the layout does not set the list's height from its rows, so that height
    // has to be set elsewhere.
    popup->gridCard->fit = false;
    popup->cardItem = Template("CardItem", &BuildCardItem);

    // The overlay is put on the screen and not in the popup's stacked content, so it takes no room
    // in the list.
    const auto overlay = AddShopOverlay(popup.screen, "CannonInfo");
    popup->cannonInfoParent = overlay;
    popup->cannonInfo = BuildCannonInfo(overlay);
    AddBalances(popup.screen, true);
}

void BuildReceiveCardPopup(PopupBuilder<ReceiveCardPopup> popup) {
    popup.Title("MORE.RECEIVE_CARD_HEADER");
    const auto picture = popup.Area(260);
    AddRays(picture, 320);
    picture.Skeleton("box:video", "idle").Scaled(1.6f);
    popup->status = popup.Paragraph();
    popup.Button(Tone::Confirm, "BT.OK").Calls(&MonoFrame::OnCloseButtonClicked, "OnCloseButtonClicked");
}

}  // namespace

void AddCardShopPopups(Object& hud) {
    AddPopup(hud, &BuildCardShopPopup);
    AddPopup(hud, &BuildReceiveCardPopup);
}
