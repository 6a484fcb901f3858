#pragma once

#include "services/device/StoreUtilsAndroid.h"

// Opens pages of the app store, whichever the device has.
class StoreUtils {
public:
    static void OpenStore(const std::string& appId) { StoreUtilsAndroid::OpenStore(appId); }
    static void OpenInGameStore(const std::string& appId) { OpenStore(appId); }
    static void OpenAppOrInGameStore(const std::string& /*identifier*/, const std::string& appId) {
        StoreUtilsAndroid::OpenAppOrInGameStore(appId);
    }
    static void OpenDeveloperStore(const std::string& id) { StoreUtilsAndroid::OpenDeveloperStore(id); }
};
