/*
 * Checks that a rewarded video is loaded and no ad is up before it hands the two actions on to
 * Mediation.
 */
#include "services/ads/VideoOffer.h"

#include "presentation/frames/HUD1.h"
#include "presentation/localization/Localizer.h"
#include "services/analytics/Analytics.h"

bool VideoOffer::Ready() {
    return Mediation::IsRewardedAvailable() && !Mediation::IsAdShowing();
}

bool VideoOffer::Play(Type type, Action onWatched, Action onNotWatched) {
    // When Ready is false the second call is skipped, so not even `onNotWatched` runs, although
    // Mediation would run it for a missing video.
    return Ready() && Mediation::ShowRewardedVideo(type, std::move(onWatched), std::move(onNotWatched));
}

bool VideoOffer::Accept(Type type, Action onWatched, Action onNotWatched) {
    // Logged before the check in Play, so a click without a ready video counts too.
    Analytics::LogVideoPopupClickWatch(type);
    return Play(type, std::move(onWatched), std::move(onNotWatched));
}

void VideoOffer::NotifyNotCompleted() {
    HUD1::instance->ShowNotification(Localizer::GetString("BT.NOT_COMPLETED_VIDEO_HEADER"),
                                     Localizer::GetString("BT.NOT_COMPLETED_VIDEO_DES"), false);
}
