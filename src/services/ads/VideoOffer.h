#pragma once

#include "services/ads/Mediation.h"

// The one way a feature offers a reward for a video. Nothing happens, and the result is false, unless a video is ready
// and no other ad is up. Otherwise exactly one of the two actions runs, in a later frame, when the video ends.
//
//     VideoOffer::Accept(VideoOffer::Type::POWERUP_SPEED, {this, &PowerUpPopup::Reward});
class VideoOffer {
public:
    using Type = Mediation::VideoHandler::Type;

    static bool Ready();

    static bool Play(Type type, Action onWatched, Action onNotWatched = &NotifyNotCompleted);

    // The same for a popup's watch button, whose every click counts in the analytics.
    static bool Accept(Type type, Action onWatched, Action onNotWatched = &NotifyNotCompleted);

    // Tells the player, over the current popup, that the video earned nothing.
    static void NotifyNotCompleted();
};
