#include <fstream>

#include "foundation/storage/FileUtils.h"
#include "game/board/Game.h"
#include "platform/assets/AppSettings.h"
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
        const std::string below = std::to_string(level - 1);
        Begin({"# # " + below + " " + below + " # #", "# # . . # #", "# # . . # #"}, prepare);
        game->Drag(Driver::Cell(0, 2), Driver::Cell(0, 3));
        game->Wait(1);
        Choose("NewTurretPopup.Close");
        game->Wait(1.5);
    }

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
    EXPECT_TRUE(log.Has("copy I just unlocked a new cannon in #Quorvant! Can you beat that? short.test/q\n"));
    EXPECT_EQ(Popups(), Names{"GoldBoxDropedPopup"});

    std::ifstream file(FileUtils::GetTemporaryPath("share.png"), std::ios::binary);
    const auto picture = Bitmap::Decode(std::string(std::istreambuf_iterator<char>(file), {}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), int2(500, 310));
    EXPECT_EQ(picture->Pixel({0, 0}), Color());
    EXPECT_NE(picture->Pixel({250, 140}), Color());
}

TEST_F(SocialPlayTest, APictureThatCannotBeWrittenEndsTheShareUnpaid) {
    exceptionsExpected = true;
    Reach(7);
    std::filesystem::create_directories(FileUtils::GetTemporaryPath("share.png") / "in the way");
    Choose("SharePopup.Share");
    EXPECT_TRUE(log.Has("Failed to capture image"));
    EXPECT_FALSE(log.Has("Desktop: copy"));
    EXPECT_EQ(Popups(), Names{});
}

TEST_F(SocialPlayTest, AnEarlyCannonIsNotOfferedForSharing) {
    Reach(6);
    EXPECT_EQ(Popups(), Names{});
}

TEST_F(SocialPlayTest, TheShareTextIsInTheSystemsLanguageOrElseEnglish) {
    options.language = "de";
    Start([] { AppSettings::Override("store_short_link", std::string("L")); });
    const ShareMessage& texts = ShareMessage::Instance();
    EXPECT_EQ(texts.GetShareMessage("C"), "Ich habe in #Quorvant gerade C freigeschaltet! Schaffst du das auch? L");
    EXPECT_TRUE(texts.GetMessage(Localizer::Language(21)).starts_with("I just unlocked"));
}

TEST_F(SocialPlayTest, TheGameAsksForARatingUntilThePlayerHasGoneToTheStore) {
    const auto asksAfter = [this](int level) {
        Reach(level, [] { AppSettings::Override("store_link", std::string("https://store.test/{id}")); });
        Choose("SharePopup.OnCloseButtonClicked");
        game->Wait(14);
        EXPECT_EQ(Popups(), Names{});
        game->Wait(4);
        return Popups() == Names{"RatePopup"};
    };
    ASSERT_TRUE(asksAfter(12));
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
    ASSERT_TRUE(RunUntil([&] { return !before; }));
    game->Wait(19);
    EXPECT_EQ(Popups(), Names{});
    game->Wait(2);
    EXPECT_EQ(Popups(), Names{"RatePopup"});
}

TEST_F(SocialPlayTest, TheStarsOnlyLightUp) {
    Start();
    OpenFromSettings("Rate");
    Choose("RateStar.OnStarClicked#4");
    EXPECT_EQ(Stars(), "*****");
    Choose("RateStar.OnStarClicked#1");
    EXPECT_EQ(Stars(), "**...");

    game->Back();
    OpenFromSettings("Rate");
    EXPECT_EQ(Stars(), ".....");
    EXPECT_FALSE(Settings::Rated());
}

TEST_F(SocialPlayTest, TheSmallHudWaitsForItsStackToEmptyBeforeAsking) {
    Start();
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
    hud.Pop();
    game->RunFrames(1);
    EXPECT_EQ(hud.Current(), hud.ratePopup.Get());
}

}  // namespace
