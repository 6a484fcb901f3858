/*
 * Fills in the support form, sends it to a local server and checks the request, its signature and
 * what the player is told. The server's handler hands the request over through one promise and
 * waits on another for the status, so a test decides when the answer comes. OpenForm starts the
 * game with the address and signing keys, Send fills in and submits, and AwaitOutcome runs frames
 * until the result is logged. The thanks appear on submitting, and a failure adds a notice later.
 */
#include <future>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "foundation/storage/PreslessData.h"
#include "platform/assets/AppSettings.h"
#include "platform/device/SharedLibrary.h"
#include "platform/ui/Dropdown.h"
#include "play/PanelTest.h"
#include "presentation/frames/HUD1.h"
#include "services/device/SupportPopup.h"
#include "support/LoopbackServer.h"

namespace {

// Returns the raw digest bytes, not hex. Building the string from a range keeps any zero byte
// inside it.
std::string Hmac(const EVP_MD* hash, const std::string& key, const std::string& message) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    HMAC(hash, key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac,
         &length);
    return {mac, mac + length};
}

// As a backend would work it out, from the decoded fields and with none of the game's code.
std::string SignatureOf(const httplib::Params& fields, const std::string& k1, const std::string& k2) {
    std::string text;
    // Params is sorted by key, so the values are joined in that order and not as sent: app_version
    // comes first although it is sent near the end. The signature can't be part of its own text.
    for (const auto& [key, value] : fields) text += key == "signature" ? "" : value;
    // The signing key is itself a digest: SHA-256 keyed with k1 over k2, cut to the length of k1.
    // A k1 of 14 characters keeps 14 of the 32 bytes.
    const std::string mac = Hmac(EVP_sha1(), Hmac(EVP_sha256(), k1, k2).substr(0, k1.size()), text);
    unsigned char base64[64];
    // The 20 bytes of SHA-1 become 28 characters, and EVP_EncodeBlock adds a closing zero, which
    // the returned length leaves out.
    return {base64, base64 + EVP_EncodeBlock(base64, reinterpret_cast<const unsigned char*>(mac.data()), 20)};
}

class SupportPlayTest : public PanelTest {
protected:
    static constexpr std::string_view NOT_SENT = "Your message was not sent";

    // The server answers one request, once the test has set `status`.
    std::string Serve() {
        server.http.Post("/", [this](const httplib::Request& request, httplib::Response& response) {
            received.set_value(request);
            // Blocks the server's thread until the test sets a status. A future can be taken from
            // a promise only once, which is why one request is the limit.
            response.status = status.get_future().get();
        });
        return server.Start();
    }

    void OpenForm(const std::string& url) {
        Start([&] {
            AppSettings::Override("backend_url", url);
            AppSettings::Override("signing_k1", std::string("first-test-key"));
            AppSettings::Override("signing_k2", std::string("second"));
            // Values that are easy to recognise, found again in the request as top_level and
            // prestige_count.
            PreslessData::Instance().SetTopLevel(83);
            PreslessData::Instance().SetPrestigeCount(2);
        });
        OpenFromSettings("Support");
    }

    // Adds to what the field already holds: "ann@example" followed by ".org" makes a whole
    // address.
    void Write(const std::string& field, const std::string& text) {
        TapUi("SupportPopup." + field);
        game->Type(text);
    }

    // Topics count from 0, and the list has to be open before a row can be pressed; 2 is "Videos
    // and ads".
    void PickTopic(int index) {
        TapUi("SupportPopup.dropdown");
        TapUi("Dropdown.Select#" + std::to_string(index));
    }

    void Send(const std::string& comment = "Hello") {
        Write("emailInput", "ann+game@example.org");
        PickTopic(2);
        Write("commentInput", comment);
        TapUi("SupportPopup.Submit");
        // The thanks are up before any answer is awaited, so they say nothing yet about success.
        EXPECT_EQ(Popups(), (Names{"SettingsPanel", "ThankyouPopup"}));
    }

    // Frames take no real time, and the network does.
    void AwaitOutcome(int httpStatus) {
        // Each frame sleeps a millisecond, which gives the network at least five real seconds
        // before the check below fails.
        for (int frame = 0; frame < 5000 && !log.Has("Submit feedback"); ++frame) {
            game->RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The status is 0 when no HTTP answer came at all. The line break keeps a longer number
        // from matching.
        EXPECT_TRUE(log.Has("Submit feedback, error = " + std::to_string(httpStatus) + "\n"));
        game->Wait(0.5);
    }

    LoopbackServer server;
    // Each promise can be set once, so a test can have one answered request.
    std::promise<httplib::Request> received;
    std::promise<int> status;
};

TEST_F(SupportPlayTest, TheServerGetsTheFormSigned) {
    status.set_value(200);
    OpenForm(Serve());
    // Mixes letters beyond ASCII, the separators "&" and "=", a percent sign and a line break, so
    // an unescaped one would split or garble the form.
    Send("Ça va? 100% a&b=c (ok)*~\n大");
    AwaitOutcome(200);
    // Waiting for `received` would never end if no request had come, so an earlier failure stops
    // the test here.
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(ShowsText("Thank You!") && ShowsText("Your feedback helps"));

    const httplib::Request request = received.get_future().get();
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    // Begins at the email, since the fields before it describe the device. Spaces go out as %20,
    // the plus as %2b, and hex digits are in lower case.
    EXPECT_NE(request.body.find("&email=ann%2bgame%40example.org&category=Videos%20and%20ads"
                                "&comment=%c3%87a%20va%3f%20100%25%20a%26b%3dc%20(ok)*~%0a%e5%a4%a7"
                                "&top_level=83&prestige_count=2&time_since_install=0.000"),
              std::string::npos)
        << request.body;

    std::string keys;
    // Reads the raw body, because the parsed parameters have lost the order in which they were
    // sent.
    std::istringstream fields(request.body);
    for (std::string field; std::getline(fields, field, '&');) keys += field.substr(0, field.find('=')) + " ";
    EXPECT_EQ(keys,
              "os device_model device_id graphics_memory email category comment top_level prestige_count "
              "time_since_install app_version signature ");
    EXPECT_EQ(request.get_param_value("signature"), SignatureOf(request.params, "first-test-key", "second"));
}

TEST_F(SupportPlayTest, TheGameGoesOnWhileTheServerIsSlowAndThenTellsOfItsError) {
    // No status is set yet, so the handler holds the answer back until the 503 below.
    OpenForm(Serve());
    Send();
    CloseAll();
    Choose("TapTap.OnClick");
    Choose("TopBanner.ShowAchievementPopup");
    // The tap counted and the log has no result, so the game went on while the request was still
    // open.
    EXPECT_EQ(PreslessData::Instance().TotalTaps(), 1);
    EXPECT_FALSE(log.Has("Submit feedback"));

    status.set_value(503);
    AwaitOutcome(503);
    EXPECT_EQ(Popups(), (Names{"AchievementPopup", "NotificationPopup"}));
    EXPECT_TRUE(ShowsText(NOT_SENT));
}

TEST_F(SupportPlayTest, WithTheServerDownOrNotSetANoticeCoversTheThanksAndTheLogSaysWhy) {
    // Starting and stopping the server gives an address in the right form at which nothing listens
    // any more.
    const std::string down = Serve();
    server.Stop();
    const std::pair<std::string, std::string_view> cases[] = {
        {down, "Couldn't connect to server"},
        {"", "The address is neither http nor https"},
    };
    for (const auto& [url, why] : cases) {
        OpenForm(url);
        Send();
        AwaitOutcome(0);
        EXPECT_EQ(Popups(), (Names{"SettingsPanel", "ThankyouPopup", "NotificationPopup"})) << url;
        EXPECT_TRUE(ShowsText(NOT_SENT));
        EXPECT_TRUE(log.Has("The support message was not sent: ") && log.Has(why)) << log.Text();
    }
}

TEST_F(SupportPlayTest, WithoutCurlTheFormIsNotSentAndTheGamePlaysOn) {
    status.set_value(200);
    OpenForm(Serve());
    // Hidden after the form has opened and before the first send, so both sends go without the
    // library.
    SharedLibrary::Hide("libcurl.so.4");
    for (int time = 0; time < 2; ++time) {
        if (time > 0) OpenFromSettings("Support");
        Send();
        AwaitOutcome(0);
        EXPECT_TRUE(ShowsText(NOT_SENT));
        CloseAll();
    }
    // Two sends, but the package is named in the log once.
    EXPECT_EQ(log.Count("libcurl4"), 1) << log.Text();

    Choose("TapTap.OnClick");
    Choose("TopBanner.ShowAchievementPopup");
    EXPECT_EQ(PreslessData::Instance().TotalTaps(), 1);
    EXPECT_EQ(Popups(), Names{"AchievementPopup"});
}

TEST_F(SupportPlayTest, TheFirstProblemShowsUntilTheNextPress) {
    // Each press reports one problem, in the order email, its form, topic, message, so every
    // correction uncovers the next.
    const auto refusedWith = [this](std::string_view message) {
        TapUi("SupportPopup.Submit");
        return ShowsText(message);
    };
    OpenForm("");
    EXPECT_TRUE(refusedWith("Please enter your email"));
    Write("emailInput", "ann@example");
    EXPECT_FALSE(ShowsText("Please enter your email"));
    EXPECT_TRUE(refusedWith("look right"));
    Write("emailInput", ".org");
    EXPECT_TRUE(refusedWith("Please choose a topic"));
    // The first topic has index 0 and must still count as chosen.
    PickTopic(0);
    EXPECT_TRUE(refusedWith("Please write a message"));

    game->Back();
    OpenFromSettings("Support");
    // The form has been used and closed by now, and opening it again must leave one Dropdown, the
    // prompts back and the old message gone.
    EXPECT_EQ(HUD1::instance->supportPopup->Owner().GetAllInChildren<Dropdown>(Among::All).size(), 1u);
    EXPECT_TRUE(ShowsText("Your email") && ShowsText("Choose a topic"));
    EXPECT_FALSE(ShowsText("Please write a message"));
}

}  // namespace
