/*
 * Gives the plug-in bridge its desktop handlers, each registered under a class and a method name.
 * Does, Answers and Opens wrap plain work, a fixed value or a link setting into the one handler
 * type the bridge takes. A call then reads its arguments by position and passes them on to the
 * desktop, the system messages, the notification queue or the share chooser.
 */
#include "platform/device/DesktopPlugin.h"

#include <cctype>

#include <fmt/core.h>

#include "platform/assets/AppSettings.h"
#include "platform/device/AppVersion.h"
#include "platform/device/Desktop.h"
#include "platform/device/NotificationQueue.h"
#include "platform/device/PluginBridge.h"
#include "platform/device/Screen.h"
#include "platform/device/ShareChooser.h"
#include "platform/device/SystemMessages.h"
#include "platform/objects/Engine.h"
#include "platform/objects/Log.h"

namespace {

using Method = PluginBridge::Method;

constexpr int ORIENTATION_PORTRAIT = 1;
constexpr int ORIENTATION_LANDSCAPE = 2;

// A method without a result.
Method Does(std::function<void(const PluginCall&)> work) {
    // The bridge expects a value from each handler, so work without a result yields an empty one.
    return [work = std::move(work)](const PluginCall& call) {
        work(call);
        return PluginValue();
    };
}

// The value is fixed at registration and the same for each call. Whatever follows the window's
// size, such as isTablet, needs a handler that works it out anew.
Method Answers(PluginValue value) {
    return [value = std::move(value)](const PluginCall&) { return value; };
}

// A plus sign stays: it is how a store's links write the blanks of a developer's name.
std::string EscapedForLink(std::string_view text) {
    std::string escaped;
    // The letter is unsigned because std::isalnum is undefined for negative values, which bytes
    // beyond ASCII could otherwise have. "a b&c" becomes "a%20b%26c", and a letter of two bytes in
    // UTF-8 becomes two escapes.
    for (const unsigned char letter : text) {
        const bool plain = std::isalnum(letter) || std::string_view("-._~+").find(char(letter)) != std::string::npos;
        escaped += plain ? std::string(1, char(letter)) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

// Opens the link stored under a setting, with the id put in its place. An empty setting turns the
// call into a line in the log.
void OpenPage(std::string_view linkSetting, std::string_view id) {
    constexpr std::string_view PLACE = "{id}";
    std::string link = AppSettings::Text(linkSetting);
    if (link.empty()) {
        Log::Info(fmt::format("Nothing to open: {} is empty", linkSetting));
        return;
    }
    // Only the first place is filled, and a link without one is opened as it stands. Escaping
    // keeps a sign such as & within the id: "id={id}" with "a&b" gives "id=a%26b".
    if (const size_t at = link.find(PLACE); at != std::string::npos) link.replace(at, PLACE.size(), EscapedForLink(id));
    Desktop::OpenLink(link);
}

Method Opens(const char* linkSetting) {
    // The setting is read at each call, not at registration. Just the pointer to its name is kept,
    // so the name must outlive the handler, as a literal does.
    return Does([linkSetting](const PluginCall& call) { OpenPage(linkSetting, call.Text(0)); });
}

// The window stands for a tablet when it is no slimmer than 2:3.
bool IsTablet() {
    // Multiplying across avoids fractions. 540x960 gives 1620 against 1920, a phone; 800x1200
    // gives 2400 on both sides, a tablet. A window wider than it is high always counts as a
    // tablet.
    return Screen::Width() * 3 >= Screen::Height() * 2;
}

void ShowAlert(const PluginCall& call) {
    SystemMessages::Instance().ShowDialog(
        {call.Text(0), call.Text(1), {{call.Text(2)}, {call.Text(3)}, {call.Text(4)}}});
}

void ShowRatePopup(const PluginCall& call) {
    // The action runs after this call may have returned, so it captures nothing and takes the
    // app's id from the settings when it runs.
    const Action rate = [] { OpenPage("store_link", AppSettings::Text("app_id")); };
    SystemMessages::Instance().ShowDialog({call.Text(0), call.Text(1), {{call.Text(2), rate}, {call.Text(3)}}});
}

void InstallUtils(PluginBridge& bridge) {
    const auto add = [&](const char* name, Method method) {
        // PluginClass::UTILS is filled in here for all the names below. The bridge is held by
        // reference, which is enough as the helper ends with this function.
        bridge.Register(PluginClass::UTILS, name, std::move(method));
    };

    add("getAppVersionCode", Answers(AppVersion::Code()));
    add("getAppVersionName", Answers(AppVersion::Name()));
    // Worked out at each call, so the answer follows a window that is resized.
    add("isTablet", [](const PluginCall&) { return IsTablet(); });
    add("screenType", [](const PluginCall&) { return std::string(IsTablet() ? "tablet" : "phone"); });
    add("finishActivity", Does([](const PluginCall&) { Engine::Current().Quit(); }));

    add("showToast", Does([](const PluginCall& call) { SystemMessages::Instance().ShowToast(call.Text(0)); }));
    add("showAlertDialog", Does(&ShowAlert));
    add("showRatePopup", Does(&ShowRatePopup));

    // No phone app is installed here, so opening one leads to its store page.
    add("isAppInstalled", Answers(false));
    add("openApp", Opens("store_link"));
    add("openFacebook", Opens("social_link"));
    add("openTwitter", Opens("microblog_link"));

    // No link starts the desktop game, and nothing tracks its player.
    add("getParameterDeeplink", Answers(std::string()));
    add("getAdvertisingId", Answers(std::string()));
    for (const char* name :
         {"setConsentStatus", "setFacebookUserId", "setFacebookUserProperty", "setFacebookUserProperties"}) {
        // The name is still registered, so a call finds a handler, which ignores its arguments and
        // returns an empty value.
        add(name, Answers({}));
    }
}

void ScheduleNotification(const PluginCall& call) {
    // The first number identifies the notification: "cancel" passes its own first number to the
    // same queue. The argument order is a contract with the callers.
    NotificationQueue::Instance().Schedule(call.Int(0), call.Int(1), call.Text(2), call.Text(3));
}

}  // namespace

// The one entry point: it registers the utilities first, then the store, display, notification and
// share methods.
void InstallDesktopPlugin(PluginBridge& bridge) {
    InstallUtils(bridge);

    bridge.Register(PluginClass::STORE, "openStore", Opens("store_link"));
    bridge.Register(PluginClass::STORE, "openAppOrInGameStore", Opens("store_link"));
    bridge.Register(PluginClass::STORE, "openDeveloperStore", Opens("developer_link"));

    bridge.Register(PluginClass::DISPLAY, "getRotation", Answers(0));
    bridge.Register(PluginClass::DISPLAY, "getOrientation", [](const PluginCall&) {
        // A square window counts as portrait, since only a greater width makes it landscape.
        return Screen::Width() > Screen::Height() ? ORIENTATION_LANDSCAPE : ORIENTATION_PORTRAIT;
    });

    bridge.Register(PluginClass::NOTIFICATION, "schedule", Does(&ScheduleNotification));
    bridge.Register(PluginClass::NOTIFICATION, "cancel",
                    Does([](const PluginCall& call) { NotificationQueue::Instance().Cancel(call.Int(0)); }));

    bridge.Register(PluginClass::SHARE, "chooser",
                    Does([](const PluginCall& call) { ShareChooser::Instance().Share(call.Text(0), call.Text(1)); }));
}
