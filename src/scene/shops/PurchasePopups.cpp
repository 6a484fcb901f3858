/*
 * Builds the popup for buying pieces of one card and the popup for buying a chest, each hidden on
 * its own overlay. Both builders add the popup component first and then store the widgets they
 * make in its fields. Close buttons call the shop, while buy buttons call the popup itself. The
 * chest popup also gets a reveal, hidden over the offer, whose taps lead from gold to relics and
 * on to pieces.
 */
#include "scene/shops/PurchasePopups.h"

#include "economy/pieces/PieceEffect.h"
#include "economy/shops/CardDetailPopup.h"
#include "economy/shops/ChestPopup.h"
#include "economy/shops/GemShopPopup.h"
#include "scene/shops/OfferParts.h"
#include "scene/shops/ShopParts.h"

namespace {

constexpr Color REVEAL_SHADE = Color::Hex(0x2a1852);
// Shared by the rays, the prize and its two texts: the name stands at 175 + 230 = 405 and the
// amount at 175 - 210 = -35.
constexpr float PRIZE_Y = 175;

// Plain functions, so that the pools know their templates again after a reload.
void BuildStarBurst(Object& object) {
    object.Add<SkeletalAnimation>("purchase_burst");
}

void BuildGoldBurst(Object& object) {
    object.Add<SkeletalAnimation>("purchase_burst:gold");
}

void BuildRelicBurst(Object& object) {
    object.Add<SkeletalAnimation>("purchase_burst:relics");
}

void BuildBoughtPieceBurst(Object& object) {
    BuildStarBurst(object);
    object.Add<PieceEffect>();
}

// Returns the number's text and not the well, because that is all the popup keeps.
Widget<Text> AddContent(const Container& contents, std::string_view icon) {
    const auto well = contents.Picture("ui/well").Sized(172, 140);
    well.Icon(icon, 72).At(0, 22);
    return well.Value(Ink::Dark(32)).Across(Anchor::Bottom, 30, 40, 10);
}

void AddChestOffer(const Widget<>& overlay, ChestPopup& popup, GemShopPopup& shop) {
    const Panel panel(overlay);
    popup.popupShadowObj = panel.Inside();
    popup.headerTxt = panel.Title();
    panel.CloseButton().Calls(shop, &GemShopPopup::HideChestPopup, "HideChestPopup");
    AddChestTile(panel, popup, 1.6f).Sized(panel.InnerWidth(), 280);

    const auto contents = panel.Row(18).Sized(0, 140);
    popup.goldTxt = AddContent(contents, "icons/coin");
    popup.beanTxt = AddContent(contents, "icons/relic");
    popup.pieceTxt = AddContent(contents, ANY_PIECE_ICON);

    const GemButton buy(panel, Tone::Confirm, "SHOP.OPEN");
    buy.button.Calls(popup, &ChestPopup::OnClickBuy, "OnClickBuy");
    popup.priceTxt = buy.price;
}

// One step of the reveal: rays for the prize to stand in, and a tap anywhere that leads on.
Widget<RippleButton> AddResult(const Container& reveal) {
    const auto result = reveal.PictureButton("ui/square").Fill().Hidden();
    // The image stays, at zero alpha, so that the button has a full-screen area to tap without
    // covering the reveal.
    result.Owner().Get<Image>()->color = Color().WithAlpha(0);
    result->activeScale = 1;
    AddRays(result, 700).At(0, PRIZE_Y);
    return result;
}

Widget<Text> AddPrizeName(const Widget<Text>& name) {
    return name.Sized(640, 72).At(0, PRIZE_Y + 230);
}

Widget<Text> AddPrizeAmount(const Container& result, std::string_view icon, Color color) {
    return result.Amount(icon, Ink::Light(72).In(color)).At(0, PRIZE_Y - 210);
}

// The chest and the hint hang on the reveal itself, outside the three steps, so switching steps
// leaves them in place. The popup's bean fields hold what the screen shows as relics.
void AddReveal(const Widget<>& overlay, ChestPopup& popup) {
    const auto reveal = overlay.Shade(REVEAL_SHADE).Hidden();
    const Ink nameInk = Ink::Light(52);
    popup.giftShadowObj = reveal;
    reveal.Icon("effects/glow", 560).At(0, -290).Tinted(Palette::GOLD.WithAlpha(0.45f));
    popup.openingChest = reveal.Skeleton("chest:wooden").At(0, -320).Scaled(1.9f);
    reveal.Label("SHOP.TAP_TO_CONTINUE", Ink::Light(30)).Sized(640, 44).At(0, -540);

    const auto gold = AddResult(reveal).Calls(popup, &ChestPopup::ShowBeanResult, "ShowBeanResult");
    popup.goldResultObj = gold;
    AddPrizeName(gold.Label("SHOP.GOLD", nameInk));
    gold.Icon("icons/pile_gold", 320).At(0, PRIZE_Y);
    popup.goldResultTxt = AddPrizeAmount(gold, "icons/coin", Palette::GOLD);
    popup.goldEffect = Template("GoldBurst", &BuildGoldBurst);

    const auto relics = AddResult(reveal).Calls(popup, &ChestPopup::ShowPieceResult, "ShowPieceResult");
    popup.beanResultObj = relics;
    AddPrizeName(relics.Label("CLOUD.BEERS", nameInk));
    relics.Icon("icons/pile_relics", 320).At(0, PRIZE_Y);
    popup.beanResultTxt = AddPrizeAmount(relics, "icons/relic", Palette::RELIC);
    popup.beanEffect = Template("RelicBurst", &BuildRelicBurst);

    // A tap here calls the same ShowPieceResult as a tap on the relics, so that method runs for
    // the first piece and again after each one.
    const auto pieces = AddResult(reveal).Calls(popup, &ChestPopup::ShowPieceResult, "ShowPieceResult");
    popup.pieceResultObj = pieces;
    // Name, icon and amount all go into fields here, since they differ from piece to piece,
    // whereas the gold and relic steps have a fixed name and icon.
    popup.cardNameTxt = AddPrizeName(pieces.Value(nameInk));
    popup.cardIcon = pieces.Icon("", 290).At(0, PRIZE_Y);
    const auto amount = AddPrizeAmount(pieces, "", Palette::GREEN);
    popup.pieceResultTxt = amount;
    // Only the text is at hand, so its icon is looked up among the children. The reveal is still
    // hidden, hence the search through inactive objects too.
    popup.pieceIcon = amount.Owner().GetInChildren<Image>(Among::All);
    popup.pieceEffect = Template("StarBurst", &BuildStarBurst);
}

}  // namespace

CardDetailPopup& BuildCardDetailPopup(const Container& screen, GemShopPopup& shop) {
    const auto overlay = AddShopOverlay(screen, "CardDetailPopup");
    auto& popup = overlay.Add<CardDetailPopup>();
    popup.addPieceEffect = Template("BoughtPieceBurst", &BuildBoughtPieceBurst);

    const Panel panel(overlay);
    popup.cardNameTxt = panel.Title();
    panel.CloseButton().Calls(shop, &GemShopPopup::HideCardDealPopup, "HideCardDealPopup");

    const auto tile = AddPieceTile(panel.Area(296), popup, 260, 32).At(0, 10);
    const auto bundle = tile.Picture("ui/badge").Sized(76, 56).At(Anchor::TopRight, -6, -14);
    popup.pieceBuyValueTxt = bundle.Value(Ink::Light(34)).Fill(0, 0, 0, 2);
    panel.Paragraph("MORE.PIECE_DETAILS", Ink::Soft(28));

    const GemButton buy(panel, Tone::Confirm, "SHOP.BUY");
    buy.button.Calls(popup, &CardDetailPopup::OnClickBuy, "OnClickBuy");
    popup.priceTxt = buy.price;
    return popup;
}

ChestPopup& BuildChestPopup(const Container& screen, GemShopPopup& shop) {
    const auto overlay = AddShopOverlay(screen, "ChestPopup");
    auto& popup = overlay.Add<ChestPopup>();
    AddChestOffer(overlay, popup, shop);
    // Added after the offer, so that the reveal is drawn over it.
    AddReveal(overlay, popup);
    return popup;
}
