/*
 * Builds three popups that show amounts of gold: the gold box's choice of pigs, the collection of
 * a multiplied sum, and the offline earnings with two ways to raise them. Each builder lays out
 * its panel from top to bottom, stores the parts that change in the popup's fields and ties
 * buttons to the popup's methods. The amounts have no values here; the popups fill them in.
 */
#include "scene/boxes/GoldPopups.h"

#include "economy/boxes/CollectGoldPopup.h"
#include "economy/boxes/GoldBoxChestItem.h"
#include "economy/boxes/GoldBoxDropedPopup.h"
#include "economy/offline/OfflineGoldPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/boxes/Showcase.h"
#include "scene/kit/PopupBuilder.h"

namespace {

Ink GoldInk(float size) {
    return Ink::Light(size).In(Palette::GOLD);
}

// Puts two copies of the same figure in one place, one for the opened state and one for the normal
// state. The opened copy is added first and so lies beneath the other.
GoldBoxChestItem& AddPig(const Widget<>& place, std::string_view figure) {
    auto& item = place.Add<GoldBoxChestItem>();
    item.chestOpened = place.Skeleton(figure);

    const auto whole = place.Skeleton(figure);
    // A fully transparent plate takes the presses. It is a child of the normal figure, so hiding
    // that figure also takes the button away.
    const auto target = whole.Shade(Color::Hex(0, 0)).Sized(150, 160).Solid();
    item.chestNormal = whole;
    item.button = Widget<Button>(target.Owner(), target.Add<Button>())
                      .Calls(item, &GoldBoxChestItem::OnClickChest, "OnClickChest");

    const auto label = place.Group("Label").At(0, 76).Amount("icons/coin", GoldInk(26));
    item.goldText = label;
    item.goldLabel = label.Add<CanvasGroup>();
    return item;
}

void BuildGoldBoxPopup(PopupBuilder<GoldBoxDropedPopup> popup) {
    popup.Width(Panel::WIDE);
    popup.Title("BT_GOLDBOX_HEADER");

    const auto pen = popup.Picture("ui/well_dark").Sized(popup.InnerWidth(), 330);
    popup->normalBox = AddPig(pen.Group("Pink pig").At(0, -22).Scaled(1.8f), "pig:pink");
    const auto choice = pen.Group("Green pigs");
    for (const float x : {-198.0f, 0.0f, 198.0f}) {
        // Scaled by 1.05, the 150 wide press area becomes 157.5. With 198 between centres, about
        // 40 units stay free between neighbours, so their areas do not overlap.
        popup->chestItems.emplace_back(AddPig(choice.Group("Pig").At(x, -30).Scaled(1.05f), "pig:green"));
    }

    popup->descriptionText = popup.Area(80).Value(Ink::Dark(32).Wrapped());

    const auto buttons = popup.Area(92).Row(20).Sized(0, 92);
    // Despite its name, this field holds the whole row, so hiding it hides the collect button as
    // well.
    popup->watchVideoButton = buttons;
    buttons.Button(Tone::Confirm, "BT.COLLECT").Calls(&MonoFrame::OnCloseButtonClicked, "OnCloseButtonClicked");
    buttons.VideoButton("LABEL.TRIPPLE")
        .Calls(&GoldBoxDropedPopup::OnClick_WatchVideoButton, "OnClick_WatchVideoButton");
}

void BuildCollectGoldPopup(PopupBuilder<CollectGoldPopup> popup) {
    popup.Title("BT.DOUBLED_OFFLINE_HEADER");
    AddShowcase(popup, 260).Picture("icons/pile_gold").Scaled(1.3f);
    popup->coin = popup.Amount("icons/coin", GoldInk(56));
    popup.Paragraph("BT.DOUBLED_OFFLINE_DES");
    popup.Button(Tone::Confirm, "BT.COLLECT").Calls(&CollectGoldPopup::Collect, "Collect");
}

// A card that tells how to get more gold and how much; its button goes below.
Widget<Image> AddMultiplier(const Container& row, std::string_view factorKey, std::string_view howKey,
                            Ref<Text>& amount) {
    const auto card = row.Picture("ui/row").Sized(306, 330);
    card.Label(factorKey, Ink::Light(48).In(Palette::RED)).Across(Anchor::Top, -40, 60, 16);
    card.Label(howKey, Ink::Dark(26).Wrapped()).Across(Anchor::Top, -108, 76, 16);
    // The text goes straight into the popup's field through the reference, which leaves the return
    // value free for the card, on which the caller puts the button.
    amount = card.Amount("icons/coin", GoldInk(36)).At(Anchor::Top, 0, -178);
    return card;
}

void BuildOfflineGoldPanel(PopupBuilder<OfflineGoldPanel> popup) {
    popup.Width(Panel::WIDE);
    popup.Title("BT.OFFLINE_HEADER");
    popup.Paragraph("BT.OFFLINE_DES_1");
    AddShowcase(popup, 190).Picture("icons/pile_gold");
    popup->bonusText = popup.Amount("icons/coin", GoldInk(56));

    // The same height as the cards that AddMultiplier makes, so the two must change together.
    const auto offers = popup.Buttons(330);
    AddMultiplier(offers, "LABEL.X2", "BT.OFFLINE_DES_2", popup->doubleText)
        .VideoButton("VIDEO.WATCH")
        .Across(Anchor::Bottom, 66, 92, 20)
        .Calls(&OfflineGoldPanel::OnWatchVideoButtonClicked, "OnWatchVideoButtonClicked");
    // The chain ends in Amount, so the field receives the price in gems on the button, not the
    // button or the card.
    popup->triplePrice = AddMultiplier(offers, "LABEL.X3", "BT.OFFLINE_DES_3", popup->tripleText)
                             .Button(Tone::Confirm)
                             .Across(Anchor::Bottom, 66, 92, 20)
                             .Calls(&OfflineGoldPanel::OnSpendGemsClicked, "OnSpendGemsClicked")
                             .Amount("icons/gem", Ink::Light(38))
                             .At(0, 4);

    popup.Button(Tone::Confirm, "BT.COLLECT").Calls(&MonoFrame::OnCloseButtonClicked, "OnCloseButtonClicked");
}

}  // namespace

void AddGoldPopups(Object& hud) {
    AddPopup(hud, &BuildGoldBoxPopup);
    AddPopup(hud, &BuildCollectGoldPopup);
    AddPopup(hud, &BuildOfflineGoldPanel);
}
