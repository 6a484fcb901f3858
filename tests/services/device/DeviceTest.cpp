/*
 * Checks what the device services ask of the platform, mostly without leaving the process: pages,
 * copied texts and notifications appear as lines in the log, which Deeds reads back. Answer
 * replaces a reply of the plugin where a test needs a certain one. Dialogs, toasts and
 * notifications move on with button presses and the engine's clock and pauses. The last test turns
 * isolation off and lets a real child process receive a notification.
 */
#include <fstream>
#include <thread>

#include "platform/assets/AppSettings.h"
#include "platform/device/DesktopPlugin.h"
#include "platform/device/PluginBridge.h"
#include "platform/device/ShareChooser.h"
#include "platform/device/SystemMessages.h"
#include "services/device/AndroidDeviceUtils.h"
#include "services/device/Device.h"
#include "services/device/Notifications.h"
#include "services/device/StoreUtils.h"
#include "services/device/Twitter.h"
#include "services/device/Utils.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class DeviceTest : public EngineTest {
protected:
    // What would have happened outside the process.
    std::vector<std::string> Deeds() const {
        constexpr std::string_view PREFIX = "Desktop: ";
        std::vector<std::string> deeds;
        // Reads the whole log each time, so the list grows over a test and a later check repeats
        // the earlier entries.
        std::istringstream lines(log.Text());
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(PREFIX)) deeds.push_back(line.substr(PREFIX.size()));
        }
        return deeds;
    }

    // Gives every call of the method the same reply, whatever its arguments. Registering again
    // replaces the earlier reply, so a test can change its mind halfway.
    static void Answer(const char* classPath, const char* method, PluginValue value) {
        PluginBridge::Instance().Register(classPath, method, [value](const PluginCall&) { return value; });
    }
};

TEST_F(DeviceTest, PagesOpenFromTheConfiguredWebLinksOnly) {
    const auto openAll = [] {
        StoreUtils::OpenInGameStore("a.b");
        StoreUtils::OpenAppOrInGameStore("ignored", "c&d=/e");
        Utils::OpenApp("f");
        StoreUtils::OpenDeveloperStore("Some+Maker");
        Utils::OpenDeveloperStore("g");
        Utils::OpenFacebookPage("1");
        Utils::OpenTwitter("maker");
    };
    openAll();
    // With no links configured, none of the calls opens anything.
    EXPECT_THAT(Deeds(), testing::IsEmpty());

    // The id of an app is percent-encoded, so c&d=/e cannot add parameters of its own to the
    // address. The social link has no {id} and is opened as it stands. The microblog link is not a
    // web address and is refused, so seven calls open six pages.
    AppSettings::Override("store_link", "https://store.test/?id={id}&ref=game");
    AppSettings::Override("developer_link", "https://store.test/{id}");
    AppSettings::Override("social_link", "http://social.test/page");
    AppSettings::Override("microblog_link", "file:///bin/{id}");
    openAll();
    EXPECT_THAT(Deeds(), ElementsAre("open https://store.test/?id=a.b&ref=game",
                                     "open https://store.test/?id=c%26d%3D%2Fe&ref=game",
                                     "open https://store.test/?id=f&ref=game", "open https://store.test/Some+Maker",
                                     "open https://store.test/g", "open http://social.test/page"));
}

TEST_F(DeviceTest, ThePluginAnswersTheRemainingCalls) {
    EXPECT_GE(Utils::GetAppVersionCode(), 10000);
    EXPECT_FALSE(Utils::IsAppInstalled("a.b"));
    EXPECT_EQ(UtilsAndroid::ScreenType(), "phone");
    // Both must be empty for the joined text to be empty.
    EXPECT_EQ(UtilsAndroid::GetParameterDeeplink() + UtilsAndroid::GetAdvertisingId(), "");
    EXPECT_FALSE(AndroidDeviceUtils::IsTablet());
    Utils::SetConsentStatus(1);
    UtilsAndroid::SetFacebookUserId("1");
    UtilsAndroid::SetFacebookUserProperty("a", "b");
    UtilsAndroid::SetFacebookUserProperties(Utils::ToJsonString({}));
    Utils::FinishActivity();
    EXPECT_TRUE(engine->Quitting());
    EXPECT_EQ(Utils::ToJsonString({{"a", "1"}, {"b", "\""}}), R"({"a" : "1", "b" : """})");
}

TEST_F(DeviceTest, OnlyAnAnswerToTheTabletQuestionIsKept) {
    Answer(PluginClass::UTILS, "isTablet", {});
    // A reply without a value throws and is not kept, so the next call asks the plugin again. The
    // first real answer is kept, which is why the later false changes nothing.
    EXPECT_ANY_THROW(Device::IsTablet());
    Answer(PluginClass::UTILS, "isTablet", true);
    EXPECT_TRUE(Device::IsTablet());
    Answer(PluginClass::UTILS, "isTablet", false);
    EXPECT_TRUE(Device::IsTablet());
}

TEST_F(DeviceTest, TheNaturalOrientationUndoesTheRotation) {
    // Rotations 1 and 3 are quarter turns and swap the orientation: 1 gives 0 upright but 2 after
    // a quarter turn, and 2 gives 0 after one. An orientation of 0 gives 0 even when turned, and a
    // rotation of 5 counts as upright.
    const std::array<int, 3> cases[] = {{0, 1, 0}, {2, 2, 2}, {1, 1, 2}, {3, 2, 0}, {1, 0, 0}, {5, 1, 0}};
    for (const auto& [rotation, orientation, expected] : cases) {
        // A new engine for each case, so that nothing learnt from the previous rotation carries
        // over.
        Restart();
        Answer(PluginClass::DISPLAY, "getRotation", rotation);
        Answer(PluginClass::DISPLAY, "getOrientation", orientation);
        EXPECT_EQ(AndroidDeviceUtils::GetDeviceDefaultOrientation(), expected) << rotation << ", " << orientation;
    }
}

TEST_F(DeviceTest, DialogsWaitTheirTurnAndTheRateButtonOpensTheStore) {
    AppSettings::Override("store_link", "https://store.test");
    SystemMessages& messages = SystemMessages::Instance();
    std::vector<std::string> shown;
    // Also called when the last dialog closes, when there is no current one to take a title from.
    messages.DialogChanged +=
        [&] { shown.push_back(messages.CurrentDialog() ? messages.CurrentDialog()->title : "none"); };

    UtilsAndroid::ShowSystemAlert("Alert", "text", "Yes", "", "More");
    UtilsAndroid::ShowRatePopup("Rate", "text", "Now", "Later");
    // This is still the alert, as the rating waits behind it. Its empty label makes no button,
    // which leaves two of the three.
    EXPECT_EQ(messages.CurrentDialog()->buttons.size(), 2u);
    // The first press closes the alert and brings up the rating; the second presses "Now" there
    // and opens the store.
    messages.Press(0);
    messages.Press(0);
    EXPECT_THAT(shown, ElementsAre("Alert", "Rate", "none"));
    EXPECT_THAT(Deeds(), ElementsAre("open https://store.test"));
}

TEST_F(DeviceTest, SharingCopiesTheTextNamesThePictureAndCompletes) {
    std::string completed;
    // Appending rather than assigning would show a second completion as "LookLook".
    ShareChooser::Instance().Completed += [&](const std::string& message) { completed += message; };
    Twitter::Tweet(Twitter::ServiceType::Twitter, "Look", "/pictures/share.png", 0.5f, 0);
    EXPECT_EQ(completed, "Look");
    EXPECT_THAT(Deeds(), ElementsAre("copy Look"));
    // The text is copied and the share completed before Tweet returns; the toast that names the
    // picture is checked only after its delay of half a second.
    RunSeconds(1);
    EXPECT_THAT(SystemMessages::Instance().Toast(), testing::HasSubstr("/pictures/share.png"));
    RunSeconds(SystemMessages::TOAST_SECONDS);
    EXPECT_EQ(SystemMessages::Instance().Toast(), "");
}

TEST_F(DeviceTest, OnlyANotificationThatFallsDueWhileMinimisedIsShown) {
    // The first falls due during the 2 seconds of play and is dropped. The second is cleared, and
    // the third is scheduled again under its own id, so only 1200 seconds counts.
    Notifications::Schedule(1, 1, "while playing");
    Notifications::Schedule(2, 10, "cleared");
    Notifications::Schedule(3, 10, "replaced");
    Notifications::Schedule(3, 1200, "late");
    // The delay is 2^32 + 5 and wraps round in 32 bits, which leaves 5 seconds.
    Notifications::Schedule(4, 4294967301, "after five seconds");
    Notifications::Clear(2);
    RunSeconds(2);
    engine->Pause();
    // 2 + 1190 = 1192 seconds, just short of 1200. The next 10 reach 1202 and show the late one,
    // and 10 more show nothing twice.
    engine->PassTime(1190);
    EXPECT_THAT(Deeds(), ElementsAre("notify Quorvant: after five seconds"));
    engine->PassTime(10);
    engine->PassTime(10);
    EXPECT_THAT(Deeds(), ElementsAre("notify Quorvant: after five seconds", "notify Quorvant: late"));
}

TEST_F(DeviceTest, ANotificationReachesItsProgramWordForWordUnlessIsolated) {
    const TempFolder programs;
    const auto received = programs / "notify-send.got";
    // This script takes the place of the real program. It drops its first two arguments and
    // appends the others, each followed by a bar, to a file beside itself.
    std::ofstream(programs / "notify-send") << "#!/bin/sh\nshift 2\nprintf '%s|' \"$@\" >>\"$0.got\"\n";
    std::filesystem::permissions(programs / "notify-send", std::filesystem::perms::owner_all);
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returns.
    const std::string path = std::getenv("PATH");
    setenv("PATH", programs.Path().c_str(), 1);
    // The isolated run comes first. Since the script appends, a notification that got out would
    // stand in front of the expected text.
    for (const bool isolated : {true, false}) {
        options.isolated = isolated;
        Restart();
        engine->Pause();
        Notifications::Schedule(1, 0, isolated ? "leaked" : "-u $(id); 'full'");
        engine->PassTime(1);
    }
    setenv("PATH", path.c_str(), 1);

    std::string arguments;
    // The program runs in its own time, so its file is polled for up to 3000 × 10 ms = 30 seconds.
    for (int tries = 0; tries < 3000 && arguments.empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream file(received);
        std::getline(file, arguments);
    }
    // The text arrives as one argument with its quotes and $(id) untouched, so no shell has read
    // it. The "--" before it keeps its leading -u from being taken as an option.
    EXPECT_EQ(arguments, "--|Quorvant|-u $(id); 'full'|");
}

}  // namespace
