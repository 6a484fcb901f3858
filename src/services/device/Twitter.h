#pragma once

#include "services/device/TwitterAndroid.h"

// Offers a text and a picture to the device's share chooser. On the desktop ShareChooser reports the completion.
class Twitter {
public:
    enum class ServiceType { Twitter, Weibo };

    // The chooser lets the player pick the service, and places itself.
    static void Tweet(ServiceType, const std::string& message, const std::string& imagePath, float /*x*/, float /*y*/) {
        TwitterAndroid::tweet(message, imagePath);
    }
};
