// A tour of every screen, in each shape and language. With QUORVANT_SCREENSHOTS naming a folder, it also leaves a
// picture of each there, as <language>-<width>-<screen>.png.

#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <set>
#include <variant>

#include <fmt/ranges.h>
#include <re2/re2.h>

#include "economy/boxes/BoxItem.h"
#include "economy/boxes/GoldBoxData.h"
#include "economy/powerups/PowerUpItemView.h"
#include "economy/powerups/PowerUpManager.h"
#include "economy/powerups/PowerUpUIMgr.h"
#include "foundation/storage/PreslessData.h"
#include "game/board/Board.h"
#include "game/board/Card.h"
#include "platform/assets/AppSettings.h"
#include "platform/device/Screen.h"
#include "platform/objects/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Control.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiSurvey.h"
#include "play/RewardTest.h"
#include "presentation/frames/HUD1.h"
#include "presentation/hud/SettingsPanel.h"
#include "presentation/localization/Localizer.h"
#include "services/ads/NoVideoPopup.h"
#include "services/ads/VideoData.h"
#include "services/ads/VideoOffer.h"
#include "services/consent/PolicyController.h"

namespace {

using Kestrom::Settings;

// The number of different popups that the late test must end up with, so a stop that opens a new
// one raises it.
constexpr size_t POPUPS_OF_THE_HUD = 33;
// The tours of the late game do not count on these three. The test of a new game checks that they
// were seen, and the late one adds them by hand.
const std::set<std::string> POPUPS_OF_A_NEW_GAME{"Tutorial", "NewTurretPopup", "GiftBoxVideoPopUp"};

HUD1& Hud() {
    return *HUD1::instance;
}

std::string Say(std::string_view key) {
    return Localizer::GetString(key);
}

// An instance plays in one language and one width. Visit walks through a list of stops, and at
// each one Inspect checks the texts and controls on screen and notes the front popup in
// popupsSeen, which the tests compare at their end.
class ScreensTest : public RewardTest, public testing::WithParamInterface<std::tuple<std::string, int>> {
protected:
    // One screen, reached from the one before it by an action, or by a tap on the control of that name.
    struct Stop {
        std::string name;
        // A string literal becomes the first alternative and is tapped; a lambda becomes the
        // second and is called.
        std::variant<const char*, Action> way;
        // Game time between taking the way and inspecting the screen, longer for screens that take
        // time to settle.
        double seconds = 0.45;
    };

    // Set in the constructor, so the options are in place before a test body starts the game.
    ScreensTest() {
        options.language = std::get<0>(GetParam());
        options.screenSize = {std::get<1>(GetParam()), 960};
    }

    // The long balances make wide labels, in which Inspect can find a text that overflows.
    // Interstitial ads are off so that none comes between two stops.
    void StartLate() {
        StartWithBoard({"36 35 34 33 32 31", "30 29 28 27 26 25", "20 19 18 17 16 15", "14 13 12 11 10 9",
                        "P G 5m 6m 7s 8v", "1c 2 3 4 . ."},
                       [] {
                           AppSettings::Override("interstitial_ads", false);
                           Settings::SetCurrentRace(1288, 20, true);  // past the last lap: a re-fight
                           Settings::SetCoin(8.8888e29);
                           Settings::SetPermanentX2Damage(true);
                           Settings::SetPermanentX2Gold(true);
                           Settings::SetPermanentX2LuckyBox(true);
                           PreslessData::Instance().SetGems(88'888);
                           PreslessData::Instance().SetRelics(888'888);
                           PreslessData::Instance().SetTopLevel(1288);
                           PreslessData::Instance().SetPrestigeCount(12);
                           PreslessData::Instance().SetMaxLevelUnlocked(36);
                       });
    }

    // Ends back at the board.
    void Visit(const std::vector<Stop>& stops) {
        for (const Stop& stop : stops) {
            SCOPED_TRACE(stop.name);
            if (const auto* const control = std::get_if<const char*>(&stop.way)) TapUi(*control);
            if (const auto* const action = std::get_if<Action>(&stop.way)) (*action)();
            game->Wait(stop.seconds);
            Inspect(stop.name);
            // A list that can scroll is inspected twice, the second time at its lower end and
            // under a name of its own.
            if (ScrollToTheEnd()) Inspect(stop.name + "-end");
        }
        // Closes up to four popups, one on top of another. It has to stop as soon as none is left,
        // since Back on the bare board opens the quit popup.
        for (int press = 0; press < 4 && Hud().Current(); ++press) game->Back();
        EXPECT_EQ(Popups(), Names{}) << stops.back().name;
        EXPECT_TRUE(Reachable("TopBanner.ShowSetting")) << stops.back().name;
    }

    // Looks once a second for up to ten seconds of game time, and fails the test if the control
    // still cannot be reached.
    void Await(std::string_view control) {
        for (int second = 0; second < 10 && !Reachable(control); ++second) game->Wait(1);
        EXPECT_TRUE(Reachable(control)) << control;
    }

    // For things that stand in the scene and are no UI controls, so their point has to come from
    // the main camera.
    void TapInWorld(const Component& thing) { game->Tap(Camera::Main()->WorldToScreenPoint(thing.Owner().Position())); }

    std::set<std::string> popupsSeen;

private:
    void Inspect(const std::string& name) {
        // Finds what should have been replaced before it was shown: placeholders such as {0}, time
        // patterns, markup tags, localization keys such as BT.RATE, and numbers that came out as
        // nan or inf.
        static const RE2 unfilled(R"(\{\w*\}|hh:|mm:|Not localized|</?\w+[=>]|\b[A-Z]+[._][A-Z_]{2,}|\b(nan|inf)\b)");
        for (const UiSurvey::TextInfo& shown : UiSurvey::Texts()) {
            EXPECT_FALSE(shown.overflows) << shown.text;
            EXPECT_EQ(shown.missingGlyphs, 0) << shown.text;
            EXPECT_FALSE(RE2::PartialMatch(shown.text, unfilled)) << shown.text;
            const std::string lines = fmt::format("{}", fmt::join(shown.lines, " | "));
            EXPECT_FALSE(EndsInARunt(shown)) << lines;
            EXPECT_FALSE(options.language == "ru" && LeavesAOneLetterWordHanging(shown)) << lines;
        }
        for (const UiSurvey::ControlInfo& shown : UiSurvey::Controls()) {
            // A control under a popup does not matter, and one in a scrolling list may well lie
            // beyond the edge.
            if (!shown.reachable || shown.control->Owner().GetInParents<ScrollView>()) continue;
            // The part of the control outside the screen, along each axis. One 100 wide that
            // starts at 470 on a screen of 540 shows 70, so 30 is cut off and the check fails;
            // less than 1 passes as rounding.
            const float2 cutOff = shown.rect.Size() - shown.rect.Intersection(Screen::Bounds()).Size();
            EXPECT_LT(std::max(cutOff.x, cutOff.y), 1) << shown.name;
        }
        if (Hud().Current()) popupsSeen.insert(Popups().back());

        if (const char* const pictures = std::getenv("QUORVANT_SCREENSHOTS")) {
            const std::string prefix = options.language + "-" + std::to_string(options.screenSize.x) + "-";
            Driver::Shot(std::filesystem::path(pictures) / (prefix + name + ".png"));
        }
    }

    // A last line made by wrapping that holds nothing but a short word or number, or one or two CJK characters, and
    // their marks.
    static bool EndsInARunt(const UiSurvey::TextInfo& shown) {
        // With or without marks around it, "of" or "10" counts as a runt, and "coins" with its
        // five letters does not.
        static const RE2 runt(
            R"(^[\s\x{a0}\x{3000}\pP\pS]*([\p{Latin}\p{Cyrillic}\pN]{1,4}|[\p{Han}\p{Hiragana}\p{Katakana}ー々]{1,2}))"
            R"([\s\x{a0}\x{3000}\pP\pS]*$)");
        // A label of one line cannot have a runt, and a last line that follows a line break in the
        // text was put there on purpose: "Gold" and "10" with a break between them pass.
        return shown.lines.size() > 1 && !shown.text.ends_with("\n" + shown.lines.back()) &&
               RE2::FullMatch(shown.lines.back(), runt);
    }

    // Russian keeps a one-letter preposition or conjunction with the word after it.
    static bool LeavesAOneLetterWordHanging(const UiSurvey::TextInfo& shown) {
        static const RE2 hanging(R"((^|\s)\p{Cyrillic}\s+$)");
        // The last line is left out, as no word follows it. The others keep the space at which
        // they were wrapped, and the pattern relies on that.
        return std::ranges::any_of(shown.lines | std::views::take(shown.lines.size() - 1),
                                   [](const std::string& line) { return RE2::PartialMatch(line, hanging); });
    }

    bool ScrollToTheEnd() {
        ScrollView* const list = Hud().Current() ? Hud().Current()->Owner().GetInChildren<ScrollView>() : nullptr;
        // Position 0 is the lower end, so a list that is already there, or has nothing to scroll,
        // gives false and is not inspected a second time.
        if (!list || list->VerticalPosition() < 0.01f) return false;
        list->SetVerticalPosition(0);
        // Lets the list settle in its new position before it is inspected.
        game->RunFrames(2);
        return true;
    }
};

TEST_P(ScreensTest, ANewGameReadsWell) {
    tutorialWanted = true;
    StartWithBoard({"# # 2 2 # #", "# # 1 1c # #", "# # . . # #"});
    Visit({{"tutorial", [&] { Await("Tutorial.OnCloseButtonClicked"); }}});
    Visit({{"early", Action(), 0.1}});
    // Dragging one card of level 2 onto the other merges them, which brings up the popup for the
    // new cannon that the next stop closes.
    Visit({{"new-turret", [&] { game->Drag(Driver::Cell(0, 2), Driver::Cell(0, 3)); }, 2.5},
           {"grown", "NewTurretPopup.Close", 1.5}});
    Visit({{"early-cards", "BottomBanner.ShowCardShopPopup"}});
    Visit({{"early-gems", "BottomBanner.ShowGemShopPopup"}});
    Visit({{"early-prestige", [] { Hud().ShowArtifactAndPrestige(); }}});
    // The box turns up in its own time, so the tour waits for it before tapping it in the scene.
    Visit({{"gift-box", [&] { ASSERT_TRUE(RunUntil([] { return Scene::Find<BoxItem>() != nullptr; })); }, 1},
           {"gift-offer", [&] { TapInWorld(*Scene::Find<BoxItem>()); }},
           {"ad", "GiftBoxVideoPopUp.WatchVideo"},
           {"ad-skipped", [&] { SkipAd(); }}});
    // This algorithm needs both ranges in order, which the two sets are.
    EXPECT_TRUE(std::ranges::includes(popupsSeen, POPUPS_OF_A_NEW_GAME));
}

TEST_P(ScreensTest, ALateGameAndAllItsPopupsReadWell) {
    StartLate();
    // The cell in the fifth row and fourth column, 6m on the board of StartLate. It is fetched
    // before the tours, which change the board.
    const auto mysteryCard = Board::Instance().At(4, 3).card;
    const auto tapCell = [&](int row, int column) { return [=, this] { game->Tap(Driver::Cell(row, column)); }; };
    // Wraps a method of the HUD as an action and asks for the HUD only when the stop is reached.
    const auto open = [](void (HUD1::*show)()) { return [show] { (Hud().*show)(); }; };
    const auto back = [&] { game->Back(); };
    const auto tapThroughTheChest = [&] {
        // Taps for as long as there is another piece to show, so the number that the chest gives
        // need not be known.
        while (Reachable("ChestPopup.ShowPieceResult")) {
            TapUi("ChestPopup.ShowPieceResult");
            game->Wait(0.5);
        }
    };
    // Looks the icons up at the moment of the tap, because the stop before it is the one that
    // starts the power-ups.
    const auto icon = [](int i) { return PowerUpUIMgr::instance->Owner().GetAllInChildren<PowerUpItemView>().at(i); };

    // Each inner list starts and ends at the board, but all of them share one game, so their order
    // matters. The boss tour starts all power-ups, for example, and the speed popup after it is
    // then seen with its power-up running.
    const std::vector<Stop> tours[] = {
        {{"refight", [&] { Await("TopBanner.FightBoss"); }, 1.5}},
        {{"lucky-box", tapCell(4, 2), 2}, {"lucky-box-taken", "LuckyBoxController.ClickedButtonClose"}},
        {{"card-info", [&] { Hud().ShowPopupSpecialCard(mysteryCard); }}},
        {{"new-card", [] { Hud().ShowNewCardPopup(std::make_shared<Card>(7, true)); }}},
        {{"pig", tapCell(4, 0), 1.2}},
        {{"gold-chests", [] { Hud().ShowGoldBoxPopUp(GoldBoxData(GoldBoxType::Chest)); }, 2},
         {"gold-chest-picked", "GoldBoxChestItem.OnClickChest#1", 2.5}},
        {{"collect-gold", [] { Hud().ShowCollectGoldPopup(8.8888e20); }}},
        {{"offline-gold", [] { Hud().ShowOfflineGoldPanel(8.8888e20); }}},
        {{"cards", "BottomBanner.ShowCardShopPopup"},
         {"cannon-info", "CardItem.ShowCannonInfo#20"},
         {"cards-again", "CannonInfo.Close"}},
        {{"received-card", [] { Hud().ShowReceivedCardPopup(Say("LUCKY_BOX.HEADER"), false); }}},
        {{"gems", "BottomBanner.ShowGemShopPopup"},
         {"deal", "DealItemView.Purchase#0"},
         {"deal-bought", "CardDetailPopup.OnClickBuy"}},
        {{"gems-again", "BottomBanner.ShowGemShopPopup"},
         {"chest", "ChestView.OnClickShowChestPopup#2"},
         {"chest-gold", "ChestPopup.OnClickBuy", 1},
         {"chest-relics", "ChestPopup.ShowBeanResult", 1},
         {"chest-pieces", "ChestPopup.ShowPieceResult", 1},
         {"chest-left", tapThroughTheChest}},
        {{"prestige", "BottomBanner.ShowArtifactAndPrestige"},
         {"more-relics", "PrestigePopup.Prestige"},
         {"prestige-again", back},
         {"relics", "TabControl.SetArtifactTab"}},
        {{"prestige-ask", [] { Hud().ShowPrestigeAskPopup(false); }}, {"prestige-sure", "PrestigeAskPopup.Prestige"}},
        {{"prestige-plus", [] { Hud().ShowPrestigeAskPopup(true); }}},
        {{"confirm", [] { Hud().ShowConfirmPopup(Say("BT.RATE") + "_" + Say("RATE.HAVING_FUN")); }}},
        {{"notice", [] { Hud().ShowNoticePopup(Say("BT.RATE") + "_" + Say("RATE.HAVING_FUN") + "_" + Say("BT.OK")); }}},
        {{"notification", &VideoOffer::NotifyNotCompleted}},
        {{"no-video",
          [] { Hud().Show(*Hud().Owner().GetInChildren<NoVideoPopup>(Among::All), true, {}, true, true); }}},
        {{"video-offer",
          [] {
              // Fills the offer with the icon and texts of a real power-up, so the popup is
              // inspected with words that the player can meet.
              const TimedPowerUp& damage = PowerUpManager::Instance()->DamagePowerUp();
              Hud().ShowVideoPopup({.ui = VideoUI{damage.icon, damage.Description(), damage.Name()}});
          }}},
        {{"speed", open(&HUD1::ShowPopupX2Speed)}},
        {{"double-gold", open(&HUD1::ShowPopupX2Gold)}},
        {{"auto-merge", open(&HUD1::ShowAutoMergePopup)}},
        {{"hold-tapping", open(&HUD1::ShowHoldTappingPopup)}},
        {{"achievements", "TopBanner.ShowAchievementPopup"}},
        {{"settings", "TopBanner.ShowSetting"}, {"settings-consent", [] { Hud().settingsPanel->ToggleGdpr(); }}},
        {{"languages", open(&HUD1::ShowLanguagePopup)}},
        {{"statistics", open(&HUD1::ShowStatisticPopup)}},
        {{"support", open(&HUD1::ShowSupportPopup)},
         {"support-refused", "SupportPopup.Submit"},
         {"support-topics", "SupportPopup.dropdown"}},
        {{"thanks", [] { Hud().ShowThankyouPopup(Say("THANK.SUPPORT_TITTLE") + "_" + Say("THANK.SUPPORT_CONTENT")); }}},
        {{"rate", open(&HUD1::ShowRatePopup)}},
        {{"share", open(&HUD1::ShowSharePopup)}},
        {{"quit", back}},
        {{"consent-1", [] { PolicyController::Instance->Show(); }},
         {"consent-2", "PolicyFrame.Next"},
         {"consent-3", "PolicyFrame.Next"},
         {"consent-choices", "PolicyFrame.Next"},
         {"consent-changed", "AdjustDataFrame.ChangeAdvertisState"},
         {"consent-restricted", "AdjustDataFrame.Accept"},
         {"consent-left", "PolicyController.Hide"}},
        {{"boss-banner", "TopBanner.FightBoss", 1},
         {"boss", [&] { Await("TopBanner.LeaveFightBoss"); }, 1.2},
         {"power-ups", [] { PowerUpUIMgr::instance->ActiveAllPowerUp(); }},
         {"tooltip-left", [&] { TapInWorld(*icon(2)); }},
         {"tooltip-right", [&] { TapInWorld(*icon(5)); }}},
        {{"speed-running", open(&HUD1::ShowPopupX2Speed)}},
        {{"sponsor", open(&HUD1::ShowSponsorAdsPopup)}},
    };
    for (const std::vector<Stop>& stops : tours) Visit(stops);

    // The three added here leave 30 others that the tours must have opened. Being a set, it counts
    // a popup once even if several tours showed it.
    popupsSeen.insert(POPUPS_OF_A_NEW_GAME.begin(), POPUPS_OF_A_NEW_GAME.end());
    popupsSeen.erase("NoVideoPopup");  // which the HUD has no field for
    EXPECT_EQ(popupsSeen.size(), POPUPS_OF_THE_HUD) << testing::PrintToString(popupsSeen);
}

// Eight languages in three widths make 24 runs of each test.
INSTANTIATE_TEST_SUITE_P(Everywhere, ScreensTest,
                         testing::Combine(testing::Values("en", "zh", "fr", "de", "ja", "pt", "ru", "es"),
                                          testing::Values(540, 720, 480)),
                         [](const auto& info) {
                             // Gives names such as en540, since a test name may hold only letters,
                             // digits and underscores.
                             return std::get<0>(info.param) + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
