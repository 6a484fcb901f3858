/*
 * Shows the bonus share that a video gives, and starts the prestige either directly or once the
 * video has played.
 */
#include "economy/prestige/MoreBeanPopup.h"

#include "foundation/storage/PreslessData.h"
#include "game/startup/Constants.h"
#include "game/startup/Globals.h"
#include "platform/serialization/NumberText.h"
#include "platform/ui/Text.h"
#include "presentation/localization/Localizer.h"
#include "services/ads/VideoOffer.h"

void MoreBeanPopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    // A ratio of 0.5 becomes "50", shown as "+50%".
    const std::string percent = NumberText(Constants::VideoBonusRatio() * 100, "#.");
    description->SetText(Localizer::GetString("MORE_PRESTIGE_BEAN_DES", percent));
    percentValue->SetText("+" + percent + "%");
}

void MoreBeanPopup::Prestige() {
    Globals::Prestige();
}

void MoreBeanPopup::WatchVideo() {
    VideoOffer::Play(VideoOffer::Type::NONE, [] {
        // The bonus must be switched on before the prestige starts, or it would come too late to
        // count.
        PreslessData::Instance().SetEnableVideoBonusMilks(true);
        Globals::Prestige();
    });
}
