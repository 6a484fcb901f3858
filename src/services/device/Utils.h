#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/device/UtilsAndroid.h"

// What the game asks of the device, whichever that is. On the desktop the plug-in's calls are answered by
// platform/device/DesktopPlugin.
class Utils {
public:
    static bool IsAppInstalled(const std::string& identifier) { return UtilsAndroid::IsAppInstalled(identifier); }
    static void OpenApp(const std::string& identifier) { UtilsAndroid::OpenApp(identifier); }
    static void OpenFacebook(const std::string& pageId) { UtilsAndroid::OpenFacebook(pageId); }
    static void OpenFacebookPage(const std::string& pageId) { OpenFacebook(pageId); }
    static void OpenTwitter(const std::string& username) { UtilsAndroid::OpenTwitter(username); }
    static void OpenDeveloperStore(const std::string& id) { UtilsAndroid::OpenDeveloperStore(id); }
    static void FinishActivity() { UtilsAndroid::FinishActivity(); }
    static void ShowToast(const std::string& message) { UtilsAndroid::ShowToast(message); }
    static int GetAppVersionCode() { return UtilsAndroid::GetAppVersionCode(); }
    static std::string GetAppVersionName() { return UtilsAndroid::GetAppVersionName(); }
    static void RegisterNotifications() { UtilsAndroid::RegisterNotifications(); }
    static void ClearAppBadge() { UtilsAndroid::ClearAppBadge(); }

    // 1 when consent holds, -1 when personalised ads are refused.
    static void SetConsentStatus(int status) { UtilsAndroid::SetConsentStatus(status); }

    // For log lines only: nothing is escaped.
    static std::string ToJsonString(const std::vector<std::pair<std::string, std::string>>& data);
};
