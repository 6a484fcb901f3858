/*
 * Plays through sharing a new cannon and asking for a rating. Most tests begin with Reach, which
 * merges two cannons and closes the showcase, after which a share offer may stand open. Sharing is
 * then judged by the log, by the popup that follows and by the picture decoded from the temporary
 * folder. The rating tests depend on game time and on what an earlier session saved, so their
 * waits and the order of their sessions matter.
 */
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/storage/FileUtils.h"
#include "game/board/Game.h"
#include "platform/assets/AppSettings.h"
#include "platform/device/Files.h"
#include "platform/device/SharedLibrary.h"
#include "platform/render/Bitmap.h"
#include "platform/ui/Image.h"
#include "play/PanelTest.h"
#include "presentation/frames/HUD1.h"
#include "presentation/frames/HUD2.h"
#include "presentation/frames/SuperImage.h"
#include "services/device/RatePopup.h"
#include "services/device/RateStar.h"
#include "services/device/ShareMessage.h"

namespace {

using Kestrom::Settings;

class SocialPlayTest : public PanelTest {
protected:
    // Merges the best cannon so far, and closes its showcase.
    void Reach(int level, const Action& prepare = {}) {
        // Two equal cannons merge into the next level: for 7 the top row is "# # 6 6 # #", and the
        // drag takes column 2 onto column 3.
        const std::string below = std::to_string(level - 1);
        Begin({"# # " + below + " " + below + " # #", "# # . . # #", "# # . . # #"}, prepare);
        game->Drag(Driver::Cell(0, 2), Driver::Cell(0, 3));
        game->Wait(1);
        Choose("NewTurretPopup.Close");
        // Long enough for the share offer to open by itself, so callers can check Popups()
        // straight away, whether they expect the offer or nothing.
        game->Wait(1.5);
    }

    // The first offer comes with the cannon.
    void OfferAgain() {
        // After Reach the offer is already open and is used as it is; in later rounds it has been
        // closed and must be asked for.
        if (Popups() == Names{"SharePopup"}) return;
        HUD1::instance->ShowSharePopup();
        game->Wait(1);
    }

    // One character for each star in child order, '*' where the image has its highlight colour:
    // two lit stars of five read "**...".
    static std::string Stars() {
        std::string row;
        for (const RateStar* star : HUD1::instance->ratePopup->Owner().GetAllInChildren<RateStar>()) {
            row += star->Owner().Get<Image>()->color == star->highLightColor ? '*' : '.';
        }
        return row;
    }
};

TEST_F(SocialPlayTest, SharingANewCannonWritesItsPictureAndPaysOneGoldBox) {
    Reach(7, [] { AppSettings::Override("store_short_link", std::string("short.test/q")); });
    EXPECT_TRUE(ShowsText("You unlocked Iron Pot!"));
    Choose("SharePopup.Share");
    // The line break at the end pins the end of the text, so nothing may follow the link.
    EXPECT_TRUE(log.Has("copy I just unlocked a new cannon in #Quorvant! Can you beat that? short.test/q\n"));
    EXPECT_EQ(Popups(), Names{"GoldBoxDropedPopup"});

    std::ifstream file(FileUtils::GetTemporaryPath("share.png"), std::ios::binary);
    const auto picture = Bitmap::Decode(std::string(std::istreambuf_iterator<char>(file), {}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), int2(500, 310));
    // The corner keeps the default colour while a point near the middle doesn't, so something was
    // drawn and didn't fill the whole picture.
    EXPECT_EQ(picture->Pixel({0, 0}), Color());
    EXPECT_NE(picture->Pixel({250, 140}), Color());
}

// Made while the game runs. A reader keeps the pipe from holding up a write that opens it.
TEST_F(SocialPlayTest, ThePictureIsNeverWrittenThroughWhatLiesUnderItsName) {
    Reach(7);
    const FileUtils::Path picture = FileUtils::GetTemporaryPath("share.png"), outside = folder / "outside";
    const auto pictureSize = [&] {
        std::ifstream file(picture, std::ios::binary);
        const auto decoded = Bitmap::Decode(std::string(std::istreambuf_iterator<char>(file), {}));
        // An unreadable file gives int2(), so the size check fails with a message instead of the
        // test reading an empty result.
        return decoded ? decoded->Size() : int2();
    };
    std::ofstream(outside) << "not the game's";
    int reader = -1;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a link outside", [&] { std::filesystem::create_symlink(outside, picture); }},
        {"a pipe",
         [&] {
             ASSERT_EQ(mkfifo(picture.c_str(), 0600), 0);
             // O_NONBLOCK lets this end open although nobody is writing yet; without it the test
             // would hang here.
             reader = open(picture.c_str(), O_RDONLY | O_NONBLOCK);
         }},
    };
    for (const auto& [what, put] : cases) {
        SCOPED_TRACE(what);
        // Neither a link nor a pipe can be made under a name that is taken, and the first round
        // leaves its picture there. Removing a link leaves its target alone.
        std::filesystem::remove(picture);
        put();
        OfferAgain();
        Choose("SharePopup.Share");
        // The exchange puts -1 back, so the descriptor is closed once and not again in a later
        // round.
        if (reader >= 0) close(std::exchange(reader, -1));
        EXPECT_EQ(pictureSize(), int2(500, 310));
        EXPECT_TRUE(Files::Read(outside) == "not the game's") << "written through the link";
        CloseAll();
    }
    // One copy for each case: both shares went through in spite of what lay in the way.
    EXPECT_EQ(log.Count("Desktop: copy"), 2);
}

TEST_F(SocialPlayTest, APictureThatCannotBeMadeEndsTheShareUnpaidWithinItsButton) {
    Reach(7);
    const FileUtils::Path temporary = folder / "temp";
    // The first share is the first to ask for the folder.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a file in the place of its folder", [&] { std::ofstream(temporary) << "not a folder"; }},
        {"a folder in its place", [&] { std::filesystem::create_directories(temporary / "share.png" / "in the way"); }},
        {"no picture library", [] { SharedLibrary::Hide("libSDL2_image-2.0.so.0"); }},
    };
    // Hiding the library is never undone here, so that case comes last; before it, the failure
    // would hide the reasons that the folder cases are about.
    for (const auto& [what, put] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(temporary);
        // The first case needs the folder's name free for its file, the others need the folder
        // itself. Both sides are the same pointer from the table, so comparing addresses is
        // enough.
        if (what != cases[0].first) std::filesystem::create_directory(temporary);
        put();
        // Without this the count of one would include the failures of earlier rounds.
        log.Clear();
        OfferAgain();
        Choose("SharePopup.Share");
        EXPECT_EQ(log.Count("Failed to capture image"), 1) << log.Text();
        EXPECT_FALSE(log.Has("Desktop: copy"));
        EXPECT_EQ(Popups(), Names{});
    }
}

TEST_F(SocialPlayTest, AnEarlyCannonIsNotOfferedForSharing) {
    // One level below the 7 that brings the offer in the other tests.
    Reach(6);
    EXPECT_EQ(Popups(), Names{});
}

TEST_F(SocialPlayTest, TheShareTextIsInTheSystemsLanguageOrElseEnglish) {
    options.language = "de";
    Start([] { AppSettings::Override("store_short_link", std::string("L")); });
    const ShareMessage& texts = ShareMessage::Instance();
    EXPECT_EQ(texts.GetShareMessage("C"), "Ich habe in #Quorvant gerade C freigeschaltet! Schaffst du das auch? L");
    // A language given by a bare number gets the English text, although the system's language is
    // German.
    EXPECT_TRUE(texts.GetMessage(Localizer::Language(21)).starts_with("I just unlocked"));
}

TEST_F(SocialPlayTest, TheGameAsksForARatingUntilThePlayerHasGoneToTheStore) {
    // Closes the share offer, then brackets the request: nothing after 14 seconds, and the answer
    // is read after 18. The levels passed in rise from 12 to 20 to 30, so each merge goes beyond
    // the earlier best.
    const auto asksAfter = [this](int level) {
        Reach(level, [] { AppSettings::Override("store_link", std::string("https://store.test/{id}")); });
        Choose("SharePopup.OnCloseButtonClicked");
        game->Wait(14);
        EXPECT_EQ(Popups(), Names{});
        game->Wait(4);
        return Popups() == Names{"RatePopup"};
    };
    ASSERT_TRUE(asksAfter(12));
    // Closing the popup leaves the question open, so the next session asks again; going to the
    // store settles it.
    Choose("RatePopup.Close");
    game->Quit();

    ASSERT_TRUE(asksAfter(20));
    Choose("RatePopup.OnRateButtonClicked");
    EXPECT_TRUE(log.Has("open https://store.test/" + AppSettings::Text("app_id")));
    EXPECT_EQ(Popups(), Names{});
    game->Quit();

    EXPECT_FALSE(asksAfter(30));
}

TEST_F(SocialPlayTest, TheRequestForARatingOutlastsAPrestige) {
    Reach(12);
    CloseAll();
    const Ref<Game> before = Game::instance;
    Globals::Prestige();
    // `before` turns false once the old Game is gone, so the 19 and 21 seconds below are counted
    // in the new one.
    ASSERT_TRUE(RunUntil([&] { return !before; }));
    game->Wait(19);
    EXPECT_EQ(Popups(), Names{});
    game->Wait(2);
    EXPECT_EQ(Popups(), Names{"RatePopup"});
}

TEST_F(SocialPlayTest, TheStarsOnlyLightUp) {
    Start();
    OpenFromSettings("Rate");
    // Stars are numbered from 0, so #4 lights all five and #1 lights two, which also shows that a
    // lower choice puts stars out again.
    Choose("RateStar.OnStarClicked#4");
    EXPECT_EQ(Stars(), "*****");
    Choose("RateStar.OnStarClicked#1");
    EXPECT_EQ(Stars(), "**...");

    game->Back();
    OpenFromSettings("Rate");
    EXPECT_EQ(Stars(), ".....");
    // Picking stars alone doesn't count as having rated, and the choice is forgotten when the
    // popup closes.
    EXPECT_FALSE(Settings::Rated());
}

TEST_F(SocialPlayTest, TheSmallHudWaitsForItsStackToEmptyBeforeAsking) {
    Start();
    // Builds a second HUD by hand, borrowing the animation of the first and a copy of its rating
    // popup. The "Other" frame is shown so that the stack isn't empty when the request comes.
    Object& screen = HUD1::instance->Owner().Parent()->AddChild("Small HUD");
    screen.Add<SuperImage>();
    HUD2& hud = screen.Add<HUD2>();
    hud.hudAnim = HUD1::instance->hudAnim;
    hud.ratePopup = HUD1::instance->ratePopup->Owner().Copy(&screen).Get<RatePopup>();
    MonoFrame& other = screen.AddChild("Other").Add<MonoFrame>();
    hud.Show(other, false, {}, false, true);

    HUD2::instance->ShowRatePopup();
    game->Wait(1);
    EXPECT_EQ(hud.Current(), &other);
    // Popping the only frame empties the stack, and a single frame later the waiting popup is
    // current.
    hud.Pop();
    game->RunFrames(1);
    EXPECT_EQ(hud.Current(), hud.ratePopup.Get());
}

}  // namespace
