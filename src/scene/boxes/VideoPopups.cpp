/*
 * Builds two popups that offer a reward for a video and two plain notices. The offers share
 * AddOffer, which adds the showcase, an empty description and the video button below whatever the
 * builder has already placed.
 */
#include "scene/boxes/VideoPopups.h"

#include "scene/boxes/Showcase.h"
#include "scene/kit/PopupBuilder.h"
#include "services/ads/GiftBoxVideoPopUp.h"
#include "services/ads/NoVideoPopup.h"
#include "services/ads/SponsorAdsPopup.h"
#include "services/ads/VideoPopup.h"

namespace {

// Offer must derive from VideoOfferPopup, whose Close and WatchVideo are tied here, and must have
// the two description fields.
template <class Offer>
void AddOffer(const PopupBuilder<Offer>& popup) {
    popup.CrossCalls(&VideoOfferPopup::Close, "Close");
    popup->descriptionIcon = AddShowcase(popup, 240).Picture("items/gift").Scaled(1.5f);
    popup->descriptionText = popup.Paragraph();
    popup.VideoButton("VIDEO.WATCH").Sized(320, 92).Calls(&VideoOfferPopup::WatchVideo, "WatchVideo");
}

void BuildVideoPopup(PopupBuilder<VideoPopup> popup) {
    popup.Title("PWUP.POPUP_HEADER");
    AddOffer(popup);
}

void BuildGiftBoxVideoPopUp(PopupBuilder<GiftBoxVideoPopUp> popup) {
    popup.Title("PWUP.POPUP_RANDOM_GIFT_HEADER");
    // Added before the shared part, so this line stands above the showcase.
    popup->headerText = popup.Area(52).Value(Ink::Dark(40));
    AddOffer(popup);
}

void BuildSponsorAdsPopup(PopupBuilder<SponsorAdsPopup> popup) {
    popup.Title("SPONSOR.HEADER");
    AddShowcase(popup, 200).Icon("icons/video", 120);
    popup.Paragraph("SPONSOR.DES");
}

void BuildNoVideoPopup(PopupBuilder<NoVideoPopup> popup) {
    popup.Title("BT.NO_VIDEO_HEADER");
    // The cross and the OK button call the same Close, so both ways out behave alike.
    popup.CrossCalls(&NoVideoPopup::Close, "Close");
    popup.Paragraph("BT.NO_VIDEO_DES");
    popup.Button(Tone::Confirm, "BT.OK").Calls(&NoVideoPopup::Close, "Close");
}

}  // namespace

void AddVideoPopups(Object& hud) {
    AddPopup(hud, &BuildVideoPopup);
    AddPopup(hud, &BuildGiftBoxVideoPopUp);
    AddPopup(hud, &BuildSponsorAdsPopup);
    AddPopup(hud, &BuildNoVideoPopup);
}
