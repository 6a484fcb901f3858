/*
 * Drives the debug menu and its tools in a running game: cheats, heroes, skeletons, screenshots
 * and mock ads. The fixture turns the debug option on but leaves starting to each test, so a test
 * can still change options first. Choose opens the menu and taps an entry, and Cheat then works
 * the panel that such an entry has opened. The checks read the board, the balances and the scene,
 * not just the tools' own display.
 */
#include <gmock/gmock.h>

#include "foundation/storage/PreslessData.h"
#include "foundation/storage/Settings.h"
#include "game/battle/Arena.h"
#include "game/battle/Hero.h"
#include "game/battle/Monster.h"
#include "game/board/Board.h"
#include "game/startup/Globals.h"
#include "platform/assets/AppSettings.h"
#include "platform/objects/Scene.h"
#include "platform/render/Texture.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiSurvey.h"
#include "presentation/frames/HUD1.h"
#include "services/ads/EditorMediation.h"
#include "services/ads/Flickr.h"
#include "services/ads/MockCanvas.h"
#include "services/debug/DebugCanvas.h"
#include "services/debug/DebugMenu.h"
#include "services/debug/Screenshoter.h"
#include "support/LoopbackServer.h"
#include "support/PlayTest.h"

class DebugToolsTest : public PlayTest {
protected:
    DebugToolsTest() { options.debug = true; }

    void Choose(const std::string& entry) {
        TapUi("DebugMenu.Open");
        game->Wait(0.5);
        TapUi(entry);
        game->Wait(0.5);
    }

    void Cheat(const std::string& field, std::string_view text, const std::string& command) {
        // With "Gem" and "Add" this fills the input "TestToolUI.Gem" and taps "TestToolUI.AddGem".
        // The panel must be open, and the cast throws if the control is no text input.
        dynamic_cast<TextInput&>(*UiSurvey::Find("TestToolUI." + field)).SetText(text);
        TapUi("TestToolUI." + command + field);
    }
};

TEST_F(DebugToolsTest, NoneExistsWithoutTheFlag) {
    // Undoes the fixture's default, which has to happen before Start for the game to come up
    // without the tools.
    options.debug = false;
    Start();
    EXPECT_THAT(Scene::FindAll<DebugMenu>(Among::All), testing::IsEmpty());
    EXPECT_FALSE(UiSurvey::Find("DebugMenu.Open"));
    EXPECT_FALSE(DebugCanvas::Instance.Get());

    bool refused = false;
    // With no canvas to show it, the ad must call its second callback before returning, as the
    // flag is checked with no frame run in between.
    MockCanvas::ShowIncentivized({}, [&] { refused = true; });
    EXPECT_TRUE(refused);
    EXPECT_TRUE(log.Has("No DebugCanvas found"));
}

TEST_F(DebugToolsTest, EveryEntryOpensAndCloses) {
    // What is not listed is a popup that the back key closes, or opens nothing.
    const std::map<std::string, std::string> closers{
        {"Debug.Cheatpanel", "DebugMenu.HideToolHack"},
        {"Debug.Barequestion", "ConfirmGUI.Back"},
        {"Debug.Consent", "PolicyFrame.CompletePolicy"},
        {"Debug.Optout", "AdjustDataFrame.Back"},
        {"Debug.Mockinterstitial", "EditorInterstitialAd.OnClickFinish"},
        {"Debug.Mockvideo", "EditorIncentivizedAd.OnClickInterrupt"},
        {"Debug.Mockbanner", "MockCanvas.HideBanner"},
        {"Debug.Mockdialog", "EditorDialog.OnClicked"},
        {"Debug.Mockshare", "EditorShare.Close"},
        {"Debug.Adnetwork", "Dialog.Press"},
        {"Debug.Powerups", "PowerUpBtn.Close"},
    };
    StartWithBoard({"# # 3 . # #", "# # . . # #", "# # . . # #"});
    // A single resolution makes every picture an "HD" one, so the check on the first directory
    // entry does not depend on the order of listing.
    Scene::Find<Screenshoter>()->resolutions = {{"HD", 1080, 1920}};

    // Keeps names instead of pointers, since the entries open and close controls while the loop
    // below runs.
    std::vector<std::string> entries;
    for (const Control* const control : Scene::FindAll<Control>(Among::All)) {
        if (control->name.starts_with("Debug.")) entries.push_back(control->name);
    }

    int popups = 0;
    for (const std::string& entry : entries) {
        SCOPED_TRACE(entry);
        Choose(entry);
        // A listed entry is closed by its own button. For the others, a current frame means that a
        // popup opened, which is counted and closed with the back key.
        if (closers.contains(entry)) {
            TapUi(closers.at(entry));
        } else if (HUD1::instance->Current()) {
            ++popups;
            game->Back();
        }
        // Stops at the first entry that leaves something over the menu or the time scale changed,
        // before it can disturb the entries after it.
        ASSERT_TRUE(RunUntil([] { return Reachable("DebugMenu.Open") && Time::Scale() == 1; }, 5));
    }
    // Adding or removing an entry that opens a popup changes this total, unless the entry is
    // listed among the closers.
    EXPECT_EQ(popups, 14);
    EXPECT_EQ(PreslessData::Instance().Gems(), 1000);
    EXPECT_TRUE(std::filesystem::directory_iterator(folder.Path() / "screenshots")
                    ->path()
                    .filename()
                    .string()
                    .starts_with("HD Screenshot 2027-01-1"));
}

TEST_F(DebugToolsTest, CheatsRefuseNonsenseAndStopAtTheLimits) {
    StartWithBoard({"# # 1c . # #", "# # . . # #", "# # . . # #"});
    Choose("Debug.Addcannon");
    Choose("Debug.Cheatpanel");
    // The inputs are no number at all, zero, a negative and a level beyond the top. The last card
    // on the board must then be level 36, never 50.
    for (const char* const level : {"abc", "0", "-3", "50"}) Cheat("Card", level, "Add");
    ASSERT_EQ(Board::Instance().Cards().size(), 2u);
    EXPECT_EQ(Board::Instance().Cards().back()->Level(), 36);

    const auto balances = [] {
        const PreslessData& data = PreslessData::Instance();
        // All three become doubles so that one matcher can check them together. The cheat field
        // for the relics is called "Bean".
        return std::vector<double>{double(Kestrom::Settings::GetCoins()), double(int64_t(data.Gems())),
                                   double(int64_t(data.Relics()))};
    };
    for (const char* const currency : {"Coin", "Gem", "Bean"}) {
        // 70 is added and 20 spent, which leaves 50. "x" and "NaN" must add nothing; a NaN that
        // slipped through would turn the whole balance into NaN.
        for (const char* const amount : {"70", "x", "NaN"}) Cheat(currency, amount, "Add");
        Cheat(currency, "20", "Spend");
    }
    EXPECT_THAT(balances(), testing::Each(50));
    // Spending 999 out of 50 stops at 0 and does not go below it.
    for (const char* const currency : {"Coin", "Gem", "Bean"}) Cheat(currency, "999", "Spend");
    EXPECT_THAT(balances(), testing::Each(0));

    // The board is expanded first, because the 36 cards added next need a cell each.
    TapUi("TestToolUI.ExpandAll");
    TapUi("TestToolUI.AddAllCard");
    EXPECT_EQ(Board::Instance().Cards().size(), 36u);
    TapUi("TestToolUI.ShowOrHide");
    EXPECT_FALSE(Reachable("TestToolUI.AddGem"));
}

TEST_F(DebugToolsTest, HeroesHitTheMonsterAndLeaveAgain) {
    Start();
    game->Wait(3);
    const SecuredDouble before = Arena::current->monster->MonsterHp();
    Choose("Debug.Heroline");
    EXPECT_TRUE(RunUntil([&] { return Arena::current->monster->MonsterHp() < before; }, 5));
    // The same entry works as a switch: the second choice sends the hero away, and 0.6 seconds
    // later it must be gone.
    Choose("Debug.Heroline");
    EXPECT_EQ(Scene::Find<Hero>()->AnimState(), Hero::State::MERGE);
    game->Wait(0.6);
    EXPECT_FALSE(Scene::Find<Hero>());
}

TEST_F(DebugToolsTest, TheReadoutsOutliveAPrestigeAndTheMenuComesBack) {
    Start();
    const Ref<DebugCanvas> readouts = DebugCanvas::Instance;
    const Ref<Arena> arena = Arena::current;
    Globals::Prestige();
    // The reference turns empty once the old arena is destroyed, which shows that the prestige has
    // really replaced the scene.
    ASSERT_TRUE(RunUntil([&] { return !arena; }));
    game->Wait(6);
    // Exactly one canvas, and the same object as before: it was neither destroyed nor joined by a
    // second one.
    EXPECT_THAT(Scene::FindAll<DebugCanvas>(Among::All), testing::ElementsAre(readouts.Get()));

    Choose("Debug.Skeletons");
    TapUi("TestSkeletonMonster.ClickArrow#0");
    EXPECT_TRUE(ShowsText("cannon:level_36"));
}

TEST_F(DebugToolsTest, TheMockVideoPaysOnlyAtItsEndAndKeepsItsPictureThroughAFailure) {
    // Atomic because the server answers on a thread of its own. It is declared before the server,
    // so it also outlives it.
    std::atomic<int> status = 200;
    LoopbackServer server;
    server.http.Get("/", [&](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(Bitmap({3, 5}).EncodePng(), "image/png");
    });
    Start();
    AppSettings::Override("mock_picture_url", server.Start());
    EditorMediation mock;
    int rewards = 0;
    mock.OnRewardedAdReceivedRewardEvent += [&](const std::string&, const Mediation::Reward&) { ++rewards; };

    mock.ShowRewarded();
    // The picture comes over a real socket, so its arrival is not tied to a number of frames, and
    // the limit is generous.
    ASSERT_TRUE(RunUntil([] { return Flickr::Current() != nullptr; }, 600));
    game->Wait(5.5);
    TapUi("EditorIncentivizedAd.OnClickFinish");

    status = 500;
    mock.ShowRewarded();
    game->RunFrames(15);
    // The second video is broken off, so the reward count must stay at 1.
    TapUi("EditorIncentivizedAd.OnClickInterrupt");
    ASSERT_TRUE(RunUntil([&] { return log.Has("Error download"); }, 600));
    game->Wait(0.5);
    EXPECT_EQ(rewards, 1);
    // The failed answer also carries an image, so this alone does not show which one is kept; the
    // logged error shows that the status of 500 was treated as a failure, and a 3 by 5 picture is
    // still there.
    EXPECT_EQ(Flickr::Current()->Size(), int2(3, 5));
}
