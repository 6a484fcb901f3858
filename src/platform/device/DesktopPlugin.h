#pragma once

class PluginBridge;

// The paths of the plug-in's classes.
namespace PluginClass {

inline constexpr const char* UTILS = "com.brisquel.kestrom.utils.Utils";
inline constexpr const char* STORE = "com.brisquel.kestrom.utils.StoreUtils";
inline constexpr const char* DISPLAY = "com.brisquel.kestrom.utils.Display";
inline constexpr const char* NOTIFICATION = "com.brisquel.kestrom.notification.Notification";
inline constexpr const char* SHARE = "com.brisquel.kestrom.twitter.Twitter";

}  // namespace PluginClass

// Answers every method of those classes with what the desktop has in its place (docs/services.md).
void InstallDesktopPlugin(PluginBridge& bridge);
