/*
 * Builds the popup that offers to share a cannon and the one that asks for a rating, and registers
 * both with the hud. The builders store in the popup the picture and the text that change, and tie
 * the buttons to its methods. The stars work differently: each carries its own RateStar, which
 * takes the press and knows the star by its index.
 */
#include "scene/settings/SocialPopups.h"

#include "scene/kit/PopupBuilder.h"
#include "services/device/RatePopup.h"
#include "services/device/RateStar.h"
#include "services/device/SharePopup.h"

namespace {

constexpr int STARS = 5;
constexpr float STAR_SIZE = 92;

void BuildSharePopup(PopupBuilder<SharePopup> popup) {
    popup.Title("LABEL.NEW");
    const auto stage = popup.Area(280);
    stage.Icon("effects/glow", 340).Tinted(Palette::GOLD);
    popup->cannonIcon = stage.Icon("", 260);
    // This paragraph has no text key, as its text comes from the popup, unlike the fixed line
    // about the reward below it.
    popup->description = popup.Paragraph({}, Ink::Dark(36));
    popup.Paragraph("SHARE.REWARD", Ink::Soft(28));

    const auto share = popup.Button(Tone::Confirm).Sized(320, 92).Calls(&SharePopup::Share, "Share");
    share.Icon("icons/share", 54).At(Anchor::Left, 48, 4);
    share.Label("BT.SHARE", Ink::Light(36)).Fill(80, 6, 14, 14);
}

// The lit star lies over an empty one, and is clear until it is chosen.
void AddStar(const Container& row, int index) {
    const auto lit = row.Icon("icons/star_empty", STAR_SIZE).PictureButton("icons/star").Fill();
    auto& star = lit.Add<RateStar>();
    star.index = index;
    // Both colours are white and differ in alpha alone, so changing between them shows or hides
    // the lit picture without altering its shade.
    star.normalColor = Palette::WHITE.WithAlpha(0);
    star.highLightColor = Palette::WHITE;
    lit.Calls(star, &RateStar::OnStarClicked, "OnStarClicked");
}

void BuildRatePopup(PopupBuilder<RatePopup> popup) {
    popup.Width(Panel::WIDE);
    popup.Title("LB.RATE_US");
    popup.Paragraph("RATE.HAVING_FUN", Ink::Dark(42));
    const auto stars = popup.Row(12).Sized(0, STAR_SIZE);
    // The indices run from 0 to 4, so the first star has index 0 and not 1.
    for (int index = 0; index < STARS; ++index) AddStar(stars, index);
    popup.Paragraph("BT_RATE_DESCRIPTION");

    // The popup plays the click of these two itself.
    const auto buttons = popup.Buttons();
    buttons.Button(Tone::Danger, "BT_RATE_NO_BUTTON").Calls(&RatePopup::Close, "Close")->playSoundClick = false;
    const auto rate = buttons.Button(Tone::Confirm, "BT.RATE");
    rate.Calls(&RatePopup::OnRateButtonClicked, "OnRateButtonClicked")->playSoundClick = false;
}

}  // namespace

void AddSocialPopups(Object& hud) {
    AddPopup(hud, &BuildSharePopup);
    AddPopup(hud, &BuildRatePopup);
}
