/*
 * Builds the four popups that offer power-ups for a video or for gems. Three of them share
 * BuildTimeShop, which lays out the figure, the remaining time and the two offers, and stores what
 * code updates in the popup's fields. Hold tapping has no clock, so it builds its own body, but
 * takes the showcase, the gem button and the price from the same helpers.
 */
#include "scene/powerups/PowerUpPopups.h"

#include "economy/powerups/AutoMergePopup.h"
#include "economy/powerups/HoldTappingPopup.h"
#include "economy/powerups/PopupX2Gold.h"
#include "economy/powerups/PopupX2Speed.h"
#include "game/startup/Constants.h"
#include "platform/serialization/Format.h"
#include "scene/kit/PopupBuilder.h"
#include "services/ads/WatchVideoButton.h"

namespace {

// Shared by the video and the gem button, so that the two offers match; its height is also the
// height of their row.
constexpr float2 OFFER_SIZE{262, 112};

// The result is the middle of the rays, for what is on offer.
Widget<> AddShowcase(const Panel& panel) {
    const auto area = panel.Area(210);
    area.Skeleton("reward_rays", "idle").Scaled(0.55f);
    return area;
}

// The name stands in the upper part, 10 to 46 below the top edge. AddPrice puts the price under
// it, 112 - 42 = 70 below the top.
Widget<RippleButton> AddGemButton(const Container& row, std::string_view key) {
    const auto button = row.Button(Tone::Confirm).Sized(OFFER_SIZE.x, OFFER_SIZE.y);
    button.Label(key, Ink::Light(28)).Across(Anchor::Top, -28, 36, 14);
    return button;
}

Widget<Text> AddPrice(const Container& gemButton) {
    return gemButton.Amount("icons/gem", Ink::Light(34)).At(Anchor::Bottom, 0, 42);
}

// `look` is one of the video button's two faces, wrapped in a Container so that text can be added
// to it.
Widget<Text> AddVideoLength(Object& look) {
    return Container(look).Value(Ink::Light(36)).Fill(78, 6, 14, 14);
}

// The result is the showcase.
template <class T>
Widget<> BuildTimeShop(const PopupBuilder<T>& popup, std::string_view titleKey, std::string_view figure,
                       std::string_view descriptionKey) {
    // T must have the time, slider, video and gem fields used below, and a PowerUpPopup must be
    // found above its buttons.
    popup.CrossCalls(&PowerUpPopup::Close, "Close");
    popup.Title(titleKey);
    const auto showcase = AddShowcase(popup);
    showcase.Skeleton(figure, "idle").Scaled(1.6f);
    popup.Paragraph(descriptionKey);

    const auto clock = popup.Picture("ui/well").Sized(popup.InnerWidth(), 124);
    clock.Icon("icons/clock", 76).At(Anchor::Left, 62, 0);
    // The text and the bar have the same centre and width, one above the other, and are shifted
    // right to clear the clock icon.
    popup->timeText = clock.Value(Ink::Dark(42)).At(48, 22).Sized(400, 52);
    const auto bar = clock.Bar(Palette::BLUE).At(48, -26).Sized(400, 32);
    popup->timeSlider = bar;
    popup->timeSliderChil = bar;

    const auto offers = popup.Buttons(OFFER_SIZE.y);
    const Widget<RippleButton> video =
        offers.VideoButton().Sized(OFFER_SIZE.x, OFFER_SIZE.y).Calls(&PowerUpPopup::WatchVideo, "WatchVideo");
    // Relies on VideoButton having put a WatchVideoButton on the button. It has separate objects
    // for a ready and a missing video, so the minutes are added to both and stay visible whichever
    // is shown.
    const auto& looks = *video.Owner().Get<WatchVideoButton>();
    popup->onVideoMinutes = AddVideoLength(*looks.videoAvailable);
    popup->offVideoMinutes = AddVideoLength(*looks.videoNoAvailable);
    const auto gems = AddGemButton(offers, "PW.REFILL").Calls(&PowerUpPopup::PayGems, "PayGems");
    popup->gemsButton = gems;
    // The price is left to code here, unlike in the hold-tapping popup.
    popup->gemsText = AddPrice(gems);
    return showcase;
}

void BuildSpeedPopup(PopupBuilder<PopupX2Speed> popup) {
    const auto showcase = BuildTimeShop(popup, "PW.X2SPEED_HEADER", "powerup:card_duration", "PW.X2SPEED_DES");
    // The factor is added to the returned showcase, beside the figure; the other two time shops
    // have no use for that result.
    popup->factorText = showcase.Value(Ink::Light(52).In(Palette::GOLD).Left()).At(150, -62).Sized(180, 64);
}

void BuildGoldPopup(PopupBuilder<PopupX2Gold> popup) {
    BuildTimeShop(popup, "PW.X2_GOLD_HEADER", "powerup:x2_gold", "PWUP.X2_GOLD_DES");
}

void BuildAutoMergePopup(PopupBuilder<AutoMergePopup> popup) {
    BuildTimeShop(popup, "PW.AUTO_MERGE_HEADER", "powerup:auto_merge", "PWUP.AUTO_MERGE_DES");
}

void BuildHoldTappingPopup(PopupBuilder<HoldTappingPopup> popup) {
    popup.Title("BT_HOLD_TAP_HEADER");
    const auto showcase = AddShowcase(popup);
    // Only a picture of the tap button, so it does not take the pointer.
    const auto button = showcase.Picture("ui/button_orange").At(0, 14).Sized(250, 116);
    button.Icon("icons/box", 72).At(-66, 4);
    button.Label("BT.TAP", Ink::Light(48)).At(42, 4).Sized(136, 70);
    showcase.Icon("icons/hand", 104).At(112, -52);
    popup->description = popup.Paragraph();

    const auto offers = popup.Buttons(OFFER_SIZE.y);
    offers.VideoButton("BT.GET")
        .Sized(OFFER_SIZE.x, OFFER_SIZE.y)
        .Calls(&HoldTappingPopup::OnWatchVideoButtonClicked, "OnWatchVideoButtonClicked");
    const auto buy = AddGemButton(offers, "BT.GET").Calls(&HoldTappingPopup::OnSpendGemsClicked, "OnSpendGemsClicked");
    // This price is a constant, so it is written once while building and no field keeps it.
    AddPrice(buy)->SetText(ToText(Constants::HoldTappingGemPrice));
}

}  // namespace

void AddPowerUpPopups(Object& hud) {
    AddPopup(hud, &BuildSpeedPopup);
    AddPopup(hud, &BuildGoldPopup);
    AddPopup(hud, &BuildAutoMergePopup);
    AddPopup(hud, &BuildHoldTappingPopup);
}
