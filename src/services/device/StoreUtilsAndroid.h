#pragma once

#include <string>

// The plug-in's store methods, one call each.
class StoreUtilsAndroid {
public:
    static void OpenStore(const std::string& appId);
    static void OpenAppOrInGameStore(const std::string& appId);
    static void OpenDeveloperStore(const std::string& id);
};
