#pragma once

#include <string>

#include "platform/device/DeviceFacts.h"
#include "services/device/Utils.h"

// The facts about the app and the device that go to the backend and into the cloud snapshot.
class App {
public:
    static constexpr int DATA_VERSION = 2;

    // The backend knows the game by this name on every platform.
    static std::string OS() { return "android"; }

    static int VersionCode() { return Utils::GetAppVersionCode(); }
    static std::string VersionName() { return Utils::GetAppVersionName(); }

    static std::string DeviceID() { return DeviceFacts::UniqueId(); }
    static std::string DeviceModel() { return DeviceFacts::Model(); }
    static std::string DeviceName() { return DeviceFacts::Name(); }
    static int GraphicsMemory() { return DeviceFacts::GraphicsMemory(); }  // megabytes
};
