#pragma once

#include <string>

// The plug-in's app and device methods, one call each. A failure in the plug-in reaches the caller as an exception.
class UtilsAndroid {
public:
    static bool IsAppInstalled(const std::string& identifier);
    static void OpenApp(const std::string& identifier);
    static void OpenFacebook(const std::string& pageId);
    static void OpenTwitter(const std::string& username);
    static void OpenDeveloperStore(const std::string& id);
    static void FinishActivity();
    static void ShowToast(const std::string& message);
    static int GetAppVersionCode();
    static std::string GetAppVersionName();
    static void SetConsentStatus(int status);

    // The plug-in needs neither.
    static void RegisterNotifications() {}
    static void ClearAppBadge() {}

    // These have no counterpart in Utils.
    static std::string GetParameterDeeplink();
    static std::string ScreenType();
    static bool IsTablet();
    static std::string GetAdvertisingId();
    static void SetFacebookUserId(const std::string& id);
    static void SetFacebookUserProperty(const std::string& name, const std::string& value);
    static void SetFacebookUserProperties(const std::string& json);
    static void ShowSystemAlert(const std::string& title, const std::string& message, const std::string& okButton,
                                const std::string& cancelButton, const std::string& moreButton);
    static void ShowRatePopup(const std::string& title, const std::string& message, const std::string& rateButton,
                              const std::string& cancelButton);
};
