/*
 * Turns each C++ call into a call by name on the plug-in. The type given to Call is the type of
 * the answer, and calls without one drop any result. Names and arguments are not checked by the
 * compiler against the plug-in, so both sides have to change together.
 */
#include "services/device/UtilsAndroid.h"

#include "platform/device/DesktopPlugin.h"
#include "platform/device/PluginBridge.h"

bool UtilsAndroid::IsAppInstalled(const std::string& identifier) {
    return PluginBridge::Call<bool>(PluginClass::UTILS, "isAppInstalled", {identifier});
}

void UtilsAndroid::OpenApp(const std::string& identifier) {
    PluginBridge::Call(PluginClass::UTILS, "openApp", {identifier});
}

void UtilsAndroid::OpenFacebook(const std::string& pageId) {
    PluginBridge::Call(PluginClass::UTILS, "openFacebook", {pageId});
}

void UtilsAndroid::OpenTwitter(const std::string& username) {
    PluginBridge::Call(PluginClass::UTILS, "openTwitter", {username});
}

// The one method here that goes to the STORE class instead of UTILS.
void UtilsAndroid::OpenDeveloperStore(const std::string& id) {
    PluginBridge::Call(PluginClass::STORE, "openDeveloperStore", {id});
}

void UtilsAndroid::FinishActivity() {
    PluginBridge::Call(PluginClass::UTILS, "finishActivity");
}

void UtilsAndroid::ShowToast(const std::string& message) {
    PluginBridge::Call(PluginClass::UTILS, "showToast", {message});
}

int UtilsAndroid::GetAppVersionCode() {
    return PluginBridge::Call<int>(PluginClass::UTILS, "getAppVersionCode");
}

std::string UtilsAndroid::GetAppVersionName() {
    return PluginBridge::Call<std::string>(PluginClass::UTILS, "getAppVersionName");
}

// The number is passed on unchecked; Utils says which values have a meaning.
void UtilsAndroid::SetConsentStatus(int status) {
    PluginBridge::Call(PluginClass::UTILS, "setConsentStatus", {status});
}

std::string UtilsAndroid::GetParameterDeeplink() {
    return PluginBridge::Call<std::string>(PluginClass::UTILS, "getParameterDeeplink");
}

std::string UtilsAndroid::ScreenType() {
    return PluginBridge::Call<std::string>(PluginClass::UTILS, "screenType");
}

bool UtilsAndroid::IsTablet() {
    return PluginBridge::Call<bool>(PluginClass::UTILS, "isTablet");
}

std::string UtilsAndroid::GetAdvertisingId() {
    return PluginBridge::Call<std::string>(PluginClass::UTILS, "getAdvertisingId");
}

void UtilsAndroid::SetFacebookUserId(const std::string& id) {
    PluginBridge::Call(PluginClass::UTILS, "setFacebookUserId", {id});
}

void UtilsAndroid::SetFacebookUserProperty(const std::string& name, const std::string& value) {
    PluginBridge::Call(PluginClass::UTILS, "setFacebookUserProperty", {name, value});
}

// The JSON goes over as one finished string. Utils::ToJsonString is not fit to build it, because a
// quotation mark inside a value would end that value early.
void UtilsAndroid::SetFacebookUserProperties(const std::string& json) {
    PluginBridge::Call(PluginClass::UTILS, "setFacebookUserProperties", {json});
}

// The plug-in knows this method as showAlertDialog. All five arguments are strings, so swapped
// ones still compile, and the button that was pressed is not returned.
void UtilsAndroid::ShowSystemAlert(const std::string& title, const std::string& message, const std::string& okButton,
                                   const std::string& cancelButton, const std::string& moreButton) {
    PluginBridge::Call(PluginClass::UTILS, "showAlertDialog", {title, message, okButton, cancelButton, moreButton});
}

// Separate from the game's own RatePopup: this call does not record that the player has rated.
void UtilsAndroid::ShowRatePopup(const std::string& title, const std::string& message, const std::string& rateButton,
                                 const std::string& cancelButton) {
    PluginBridge::Call(PluginClass::UTILS, "showRatePopup", {title, message, rateButton, cancelButton});
}
