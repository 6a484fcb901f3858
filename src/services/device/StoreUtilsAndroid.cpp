/*
 * Passes each request for a store page to the plug-in's STORE class.
 * UtilsAndroid::OpenDeveloperStore makes the same call as the method here, so a change to it
 * concerns both.
 */
#include "services/device/StoreUtilsAndroid.h"

#include "platform/device/DesktopPlugin.h"
#include "platform/device/PluginBridge.h"

void StoreUtilsAndroid::OpenStore(const std::string& appId) {
    PluginBridge::Call(PluginClass::STORE, "openStore", {appId});
}

void StoreUtilsAndroid::OpenAppOrInGameStore(const std::string& appId) {
    PluginBridge::Call(PluginClass::STORE, "openAppOrInGameStore", {appId});
}

void StoreUtilsAndroid::OpenDeveloperStore(const std::string& id) {
    PluginBridge::Call(PluginClass::STORE, "openDeveloperStore", {id});
}
