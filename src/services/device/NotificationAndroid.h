/*
 * Declares how a device notification is scheduled and cancelled; the integer code ties the two
 * calls together, and no instance is needed.
 */
#pragma once

#include <string>

#include "platform/device/DesktopPlugin.h"

// The plug-in's notification methods, one call each.
class NotificationAndroid {
public:
    static constexpr const char* JavaClassName = PluginClass::NOTIFICATION;

    static void Schedule(int code, int seconds, const std::string& title, const std::string& message,
                         const std::string& iconName, const std::string& largeIconName);
    static void Cancel(int code);
};
