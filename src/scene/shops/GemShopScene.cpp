/*
 * Builds the gem shop and registers it with the hud. Two sections, the card deals and the chests,
 * each put a heading and a countdown over a row of offers, and a closed notice follows them. An
 * offer is one large button with a view component, which holds the widgets to fill in and receives
 * the press. The shop popup keeps the sections, the countdowns and the views, as well as the two
 * detail popups built on the same screen.
 */
#include "scene/shops/GemShopScene.h"

#include "economy/shops/CardDetailPopup.h"
#include "economy/shops/ChestPopup.h"
#include "economy/shops/ChestView.h"
#include "economy/shops/DealItemView.h"
#include "economy/shops/GemShopPopup.h"
#include "game/startup/Constants.h"
#include "scene/kit/ButtonFace.h"
#include "scene/kit/PopupBuilder.h"
#include "scene/shops/OfferParts.h"
#include "scene/shops/PurchasePopups.h"
#include "scene/shops/ShopParts.h"

namespace {

constexpr float HEADING_HEIGHT = 80;
constexpr float OFFER_WIDTH = 204;
constexpr float OFFER_SPACING = 10;
constexpr float DEAL_HEIGHT = 296;
constexpr float CHEST_HEIGHT = 440;

// A heading and a countdown over a row of offers.
struct Section {
    // The area is the heading plus the offers, for example 80 + 296 = 376 for the deals. The row
    // of offers is centred half its own height above the bottom, at 148, so it fills the lower 296
    // and leaves the upper 80 to the heading and the countdown.
    Section(const Panel& panel, std::string_view key, float offerHeight)
        : area(panel.Area(HEADING_HEIGHT + offerHeight)),
          countdown(area.Value(Ink::Soft(24)).Across(Anchor::Top, -58, 32)),
          offers(area.Row(OFFER_SPACING).Sized(0, offerHeight).At(Anchor::Bottom, 0, offerHeight / 2)) {
        area.Label(key, Ink::Dark(36)).Across(Anchor::Top, -22, 44);
    }

    // Members are initialized in the order of their declaration, so the area must stay first: the
    // other two are made from it.
    const Widget<> area;
    const Widget<Text> countdown;
    const Widget<HorizontalLayout> offers;
};

// The whole offer is the button, and this only looks like one.
Widget<Image> AddPriceTag(const Container& offer, Tone tone) {
    return offer.Picture(ButtonFace::SpriteOf(tone).name).Across(Anchor::Bottom, 50, 72, 12);
}

Widget<Text> AddPrice(const Container& tag) {
    return tag.Amount("icons/gem", Ink::Light(32)).At(0, 4);
}

Widget<RippleButton> AddOffer(const Container& offers, float height) {
    const auto offer = offers.PictureButton("ui/row").Sized(OFFER_WIDTH, height);
    offer->activeScale = 1.04f;
    return offer;
}

DealItemView& AddDealItem(const Container& offers) {
    const auto offer = AddOffer(offers, DEAL_HEIGHT);
    // The view comes before the tile and the price, since the press and the piece tile both need
    // it.
    auto& view = offer.Add<DealItemView>();
    offer.Calls(view, &DealItemView::Purchase, "Purchase");
    AddPieceTile(offer, view, 172, 24).At(Anchor::Top, 0, -98);
    view.priceTxt = AddPrice(AddPriceTag(offer, Tone::Confirm));
    return view;
}

Widget<Text> AddContent(const Container& offer, std::string_view icon, float y) {
    offer.Icon(icon, 38).At(Anchor::BottomLeft, 38, y);
    return offer.Value(Ink::Dark(27).Left()).Sized(128, 36).At(Anchor::BottomLeft, 130, y);
}

ChestView& AddChest(const Container& offers) {
    const auto offer = AddOffer(offers, CHEST_HEIGHT);
    auto& view = offer.Add<ChestView>();
    // The button itself is kept as well, so that the view can reach it later.
    view.showChestPopupBtn = offer.Calls(view, &ChestView::OnClickShowChestPopup, "OnClickShowChestPopup");
    view.nameTxt = offer.Value(Ink::Dark(25).Wrapped()).Across(Anchor::Top, -33, 50, 10);

    const auto tile = AddChestTile(offer, view, 0.95f).Sized(180, 156).At(Anchor::Top, 0, -138);
    // The tag is a child of the tile and 192 wide against the tile's 180, so it juts out by 6 on
    // each side even before it is turned.
    const auto soldOut = tile.Picture("ui/tag").Sized(192, 50);
    soldOut.Owner().SetRotation(10);
    soldOut.Label("SHOP.SOLD_OUT", Ink::Light(28)).Fill(10, 2, 10, 4);
    view.soldOutObj = soldOut;

    // The lines are 41 apart with icons 38 high, so they do not touch. The lowest icon ends at 114
    // - 19 = 95 above the bottom, just over the price tag, whose top is at 86.
    view.goldTxt = AddContent(offer, "icons/coin", 196);
    view.beanTxt = AddContent(offer, "icons/relic", 155);
    view.pieceTxt = AddContent(offer, ANY_PIECE_ICON, 114);

    // The two tags share one place, and each has its own price text, so a price has to be written
    // to the one that is shown.
    const auto on = AddPriceTag(offer, Tone::Confirm);
    view.buyButtonOnObj = on;
    view.priceTxt = AddPrice(on);
    const auto off = AddPriceTag(offer, Tone::Disabled);
    view.buyButtonOffObj = off;
    view.soldOutPriceTxt = AddPrice(off);
    return view;
}

// The chest, the lock and the text hang from one area, so hiding or showing that object moves them
// together. The popup is passed as const, yet its component can still be written through the
// arrow.
void AddClosedNotice(const PopupBuilder<GemShopPopup>& popup) {
    const auto notice = popup.Area(320);
    notice.Skeleton("chest:gold", "idle").At(0, 56).Scaled(1.3f);
    notice.Icon("icons/lock", 80).At(88, 0);
    popup->closedObj = notice;
    popup->closedText = notice.Value(Ink::Dark(32).Wrapped()).Across(Anchor::Bottom, 50, 96, 72);
}

void BuildGemShopPopup(PopupBuilder<GemShopPopup> popup) {
    popup.Width(Panel::WIDE);
    popup.Title("MORE.GEM_SHOP");

    const Section deals(popup, "MORE.CARD_DEALS", DEAL_HEIGHT);
    popup->cardDealObj = deals.area;
    popup->timeToNextCardDeal = deals.countdown;

    const Section treasures(popup, "MORE.TREASURES", CHEST_HEIGHT);
    popup->treasureObj = treasures.area;
    popup->timeToNextTreasure = treasures.countdown;

    // One loop fills both rows, so there are as many chests as deals, and changing the count for
    // one changes it for the other.
    for (int i = 0; i < Constants::CardDealItemsCount; ++i) {
        popup->dealItems.emplace_back(AddDealItem(deals.offers));
        popup->chestItems.emplace_back(AddChest(treasures.offers));
    }
    AddClosedNotice(popup);

    popup->cardDealPopup = BuildCardDetailPopup(popup.screen, popup.frame);
    popup->chestPopup = BuildChestPopup(popup.screen, popup.frame);
    AddBalances(popup.screen, false);
}

}  // namespace

void AddGemShopPopup(Object& hud) {
    AddPopup(hud, &BuildGemShopPopup);
}
