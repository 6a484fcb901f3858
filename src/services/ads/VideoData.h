#pragma once

#include <optional>
#include <string>

#include "services/ads/Mediation.h"

struct Sprite;

// What an offer's popup shows.
struct VideoUI {
    const Sprite* descriptionIcon = nullptr;
    std::string descriptionText;
    std::string headerText;
};

// An offer of a reward for a video, as a feature hands it to a popup. Either action may be empty.
struct VideoData {
    Mediation::VideoHandler::Type videoType = Mediation::VideoHandler::Type::NONE;
    Action onWatchVideoCompleted;
    Action onWatchVideoNotCompleted;
    std::optional<VideoUI> ui;
};
