/*
 * Passes each request to the plug-in as a method name and a list of arguments by position, so the
 * compiler does not notice a wrong name.
 */
#include "services/device/NotificationAndroid.h"

#include "platform/device/PluginBridge.h"

void NotificationAndroid::Schedule(int code, int seconds, const std::string& title, const std::string& message,
                                   const std::string& iconName, const std::string& largeIconName) {
    PluginBridge::Call(JavaClassName, "schedule", {code, seconds, title, message, iconName, largeIconName});
}

void NotificationAndroid::Cancel(int code) {
    PluginBridge::Call(JavaClassName, "cancel", {code});
}
