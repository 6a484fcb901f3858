/*
 * Opens the share chooser, with the text first and the picture's path second.
 */
#include "services/device/TwitterAndroid.h"

#include "platform/device/DesktopPlugin.h"
#include "platform/device/PluginBridge.h"

void TwitterAndroid::tweet(const std::string& message, const std::string& imagePath) {
    PluginBridge::Call(PluginClass::SHARE, "chooser", {message, imagePath});
}
