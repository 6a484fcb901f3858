/*
 * Extends the base popup with an analytics event on opening and a localized line above the
 * reward's description.
 */
#include "services/ads/VideoPopup.h"

#include "platform/ui/Text.h"
#include "presentation/localization/Localizer.h"
#include "services/analytics/Analytics.h"

void VideoPopup::Show(const std::any& data, bool animated) {
    VideoOfferPopup::Show(data, animated);
    // Must follow the base Show, which fills `videodata`; before it the type would be that of the
    // previous offer or NONE.
    Analytics::LogVideoPopup(videodata.videoType);
}

void VideoPopup::ShowTexts(const VideoUI& ui) {
    descriptionText->SetText(Localizer::GetString("VIDEO.WATCH_TO") + "\n" + ui.descriptionText);
}
