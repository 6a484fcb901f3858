/*
 * Builds the debug menu, the bug button that opens it and the tools behind its entries.
 * BuildDebugTools creates one Entries object and passes it through the Add functions, whose order
 * is the order of the menu. Most of them first build their tool and then add entries that refer to
 * it, so the tools exist before the menu can be opened. A tap on an entry dismisses the menu and
 * then runs its action. Many actions look up HUD1, the Arena or the PolicyController only at that
 * moment, so these need to exist by the tap and not when the menu is built.
 */
#include "scene/debug/DebugScene.h"

#include "economy/achievements/AchievementScript.h"
#include "economy/powerups/PowerUpBtn.h"
#include "economy/powerups/SpeedUpCooldown.h"
#include "foundation/storage/PreslessData.h"
#include "game/battle/Arena.h"
#include "game/battle/EnvironmentContainer.h"
#include "game/battle/Monster.h"
#include "game/board/Board.h"
#include "game/board/Card.h"
#include "game/startup/ChangeSceneManager.h"
#include "platform/device/SystemMessages.h"
#include "platform/objects/Engine.h"
#include "platform/objects/EngineState.h"
#include "platform/objects/Scene.h"
#include "presentation/frames/HUD1.h"
#include "presentation/hud/SettingsPanel.h"
#include "scene/Stage.h"
#include "scene/debug/CheatPanel.h"
#include "scene/debug/DebugParts.h"
#include "scene/debug/MockScene.h"
#include "scene/debug/ToolScreens.h"
#include "services/ads/EditorMediation.h"
#include "services/ads/MockCanvas.h"
#include "services/ads/NoVideoPopup.h"
#include "services/consent/PolicyController.h"
#include "services/consent/PolicySimulator.h"
#include "services/debug/Cheats.h"
#include "services/debug/ConfirmGUI.h"
#include "services/debug/DebugCanvas.h"
#include "services/debug/DebugMenu.h"
#include "services/debug/FPS.h"
#include "services/debug/FPSAVR.h"
#include "services/debug/HeroLine.h"
#include "services/debug/PropertyGenerator.h"
#include "services/debug/ScreenCapture.h"
#include "services/debug/Screenshoter.h"
#include "services/debug/TestToolUI.h"

namespace {

constexpr int GEMS_A_TAP = 1000;
constexpr int READOUT_ORDER = 800;

// Fills the menu's list with headings and with entries, two to a row. The driver knows an entry as "Debug." and its
// caption without the blanks.
class Entries {
public:
    Entries(DebugMenu& menu, const Container& list) : menu(menu), list(list) {}

    void Heading(std::string_view text) {
        // The heading goes straight into the list. Dropping the current row makes the next entry
        // start a new one below the heading, even if the last row holds a single button.
        list.Value(Ink::Soft(28), text).Sized(0, 44);
        row.reset();
    }

    // The menu closes before the action runs.
    void Add(std::string caption, Action action) {
        // A new row starts after a heading and whenever the current row already has its two
        // buttons.
        if (!row || row->Inside().Children().size() == 2) row = list.Group("Row").Sized(0, 72);
        // Buttons of 300 placed at -156 and 156 leave a gap of 12 between them.
        const float x = row->Inside().Children().empty() ? -156 : 156;
        const auto button = AddToolButton(*row, Tone::Navigate, caption, 300, 72).At(x, 0);
        // The blanks go only after the button has received its caption. "Add gems" is shown as
        // written but is known to the driver as "Debug.Addgems", so two captions that differ only
        // in blanks would share a name.
        std::erase(caption, ' ');
        // Captures the menu itself and a copy of the action, not this object: Entries is a local
        // of BuildDebugTools and is gone by the time of a tap.
        button->Calls("Debug." + caption, [&menu = menu, action] {
            menu.Dismiss(false);
            action();
        });
    }

    const Container& List() const { return list; }

private:
    // The menu must outlive the buttons, since their handlers keep this reference.
    DebugMenu& menu;
    Container list;
    std::optional<Container> row;
};

void BuildReadouts() {
    const auto canvas = Stage::AddCanvas("Frame rate", Stage::POPUPS, "Overlay", READOUT_ORDER);
    canvas.Add<DebugCanvas>();
    // Each readout is 46 wide and they stand 46 apart, so the two numbers sit side by side.
    canvas.Value(Ink::Light(24)).At(Anchor::TopLeft, 108, -288).Sized(46, 30).Add<FPS>();
    canvas.Value(Ink::Light(24).In(Palette::GOLD)).At(Anchor::TopLeft, 154, -288).Sized(46, 30).Add<FPSAVR>();
}

void ToggleReadouts() {
    // Relies on BuildReadouts having added the DebugCanvas. The state is read from the canvas
    // object, so no separate flag can disagree with it.
    const DebugCanvas& canvas = *DebugCanvas::Instance;
    canvas.Owner().ActiveSelf() ? canvas.Hide() : canvas.Show();
}

void Toast(std::string text) {
    SystemMessages::Instance().ShowToast(std::move(text));
}

// The popup reveals its card in a cell, so it needs one that stands on the board.
void ShowMysteryCard() {
    const auto& cards = Board::Instance().Cards();
    // The count is taken before the cheat runs, because an unchanged size is how a board without
    // room for the card is recognised.
    const size_t before = cards.size();
    Cheats::AddCard(2, true);
    // The size is compared first, so back() is not called on an empty list when nothing was added.
    // A card that is already revealed is refused too, as the popup would have nothing left to
    // reveal.
    if (cards.size() == before || cards.back()->IsRevealed())
        return Toast("This needs a free cell, and no auto-merge.");
    HUD1::instance->ShowPopupSpecialCard(cards.back());
}

void ChangeEnvironment() {
    // A tap during a scene change is ignored.
    if (ChangeSceneManager::instance->Status() != ChangeSceneStatus::Idle) return;
    Arena::current->environmentContainer->ChangeEnvironment({});
}

void ShareScreen() {
    std::filesystem::path picture;
    ScreenCapture::Capture();
    // Save comes after Capture and gets the still empty path to fill in; that path is then what is
    // shared.
    ScreenCapture::Save("screen.png", picture);
    MockCanvas::Share("A picture of the screen", picture);
}

void AddCheats(Entries& entries, DebugMenu& menu, TestToolUI& panel) {
    entries.Heading("Cheats");
    entries.Add("Add gems", [] { PreslessData::Instance().AddGems(GEMS_A_TAP); });
    entries.Add("Cheat panel", [&menu, &panel] {
        menu.ShowToolHack();
        // ShowOrHide is a toggle, so it is called only if the panel is not showing. Otherwise this
        // entry would close a panel that was left open.
        if (!panel.Showing()) panel.ShowOrHide();
    });
    entries.Add("Add cannon", {&menu, &DebugMenu::AddCannon});
    entries.Add("Add pig", {&menu, &DebugMenu::AddPig});
    entries.Add("Frame rate", &ToggleReadouts);
    // This row bypasses Entries::Add, so its buttons do not dismiss the menu first and an amount
    // can be added several times in a row.
    BuildAddMoney(entries.List().Group("Gold").Sized(0, 72));
}

void AddPopups(Entries& entries, const AchievementScript& achievements) {
    const auto yes = [] { Toast("Yes"); };
    const auto no = [] { Toast("No"); };
    entries.Heading("Popups");
    entries.Add("Hold tapping", [] { HUD1::instance->ShowHoldTappingPopup(); });
    entries.Add("Mystery card", &ShowMysteryCard);
    entries.Add("New card", [] { HUD1::instance->ShowNewCardPopup(std::make_shared<Card>(7, true)); });
    // One string carries the title, the text and the button's caption, separated by underscores.
    // The confirm popup below has only the first two parts.
    entries.Add("Notice", [] { HUD1::instance->ShowNoticePopup("Notice_A title, a text and a button._OK"); });
    entries.Add("Confirm", [] { HUD1::instance->ShowConfirmPopup("Confirm_Is this a question?"); });
    entries.Add("Game confirm", [yes] { HUD1::instance->ShowGameConfirmPopup("Game Confirm", "Yes or no?", yes); });
    entries.Add("Prestige", [] { HUD1::instance->ShowPrestigeAskPopup(false); });
    entries.Add("Prestige plus", [] { HUD1::instance->ShowPrestigeAskPopup(true); });
    entries.Add("Quit", [] { HUD1::instance->ShowQuitGamePopup(); });
    // The popup is searched for among All of the HUD's children, so that it is found while hidden.
    entries.Add("No video", [] { OpenPopup(*HUD1::instance->Owner().GetInChildren<NoVideoPopup>(Among::All)); });
    entries.Add("Achievement notice", {&achievements, &AchievementScript::OnClick});
    // Asks through ConfirmGUI and not through a popup of the HUD.
    entries.Add("Bare question", [yes, no] { ConfirmGUI::instance().UpdateUI("Yes or no?", yes, no); });
}

void AddConsent(Entries& entries) {
    PolicySimulator& simulator = BuildPolicySimulator();
    entries.Heading("Consent");
    entries.Add("Consent", [] { PolicyController::Instance->Show(); });
    entries.Add("Opt out", [] { PolicyController::Instance->ShowOptOut(); });
    entries.Add("Settings block", [] {
        HUD1::instance->ShowSettingsPanel();
        HUD1::instance->settingsPanel->ToggleGdpr();
    });
    entries.Add("Consent factor", [&simulator] {
        // The simulator's texts are built empty, so they are filled before the popup opens. The
        // MonoFrame can be fetched from the simulator's owner because BuildPolicySimulator puts
        // both on the same object.
        simulator.OnPolicyChanged();
        OpenPopup(*simulator.Owner().Get<MonoFrame>());
    });
}

void AddMocks(Entries& entries, DebugMenu& menu) {
    // Comes first because the entries below call the MockCanvas, which this creates.
    BuildMocks();
    entries.Heading("Ads and mocks");
    entries.Add("Mock interstitial", [] { EngineState<EditorMediation>().ShowInterstitial(); });
    entries.Add("Mock video", [] { EngineState<EditorMediation>().ShowRewarded(); });
    entries.Add("Mock banner", [] { EngineState<EditorMediation>().ShowBanner(); });
    entries.Add("Mock dialog",
                [] { MockCanvas::ShowDialog("Mock Dialog", "Any button closes it.", "OK", "Cancel", ""); });
    entries.Add("Mock share", &ShareScreen);
    entries.Add("Ad network", {&menu, &DebugMenu::ShowMaxDebugger});
}

void AddArena(Entries& entries, Object& world, const Container& canvas) {
    SpeedUpCooldown& area = BuildSpeedUpArea(world);
    entries.Heading("In the arena");
    // The hero line is built here, while the menu is being filled, and a tap only toggles it. The
    // power-up panel below works the same way.
    entries.Add("Hero line", {&BuildHeroLine(world), &HeroLine::Toggle});
    entries.Add("Environment", &ChangeEnvironment);
    entries.Add("Monster death", [] { Arena::current->monster->CreateMonsterDeath(); });
    // Flips the area's present state. It is built inactive, so the first tap turns it on.
    entries.Add("Speed up area", [&area] { area.Enable(!area.Owner().ActiveSelf()); });
    entries.Add("Power ups", {&BuildPowerUpPanel(canvas), &PowerUpBtn::Show});
}

void AddTools(Entries& entries) {
    // The Screenshoter gets an object of its own in the scene, so it does not depend on the menu
    // being visible.
    auto& screenshoter = Scene::Create("Screenshoter").Add<Screenshoter>();
    screenshoter.path = Engine::Options().dataDir / "screenshots";
    MonoFrame& browser = BuildSkeletonBrowser();
    entries.Heading("Tools");
    entries.Add("Skeletons", [&browser] { OpenPopup(browser); });
    entries.Add("Screenshots", {&screenshoter, &Screenshoter::Shot});
    entries.Add("Log properties", &PropertyGenerator::Process);
    entries.Add("Reset view", &MockCanvas::ResetView);
}

}  // namespace

void BuildDebugTools(const Stage& stage) {
    BuildReadouts();

    // Needs the HUD1, as AddPopupRoot hangs the popup under it.
    const PopupBuilder<DebugMenu> popup(AddPopupRoot("Debug menu"));
    popup.Width(Panel::WIDE);
    popup.Title()->SetText("Debug");

    // Under the popups, so that the menu opens only from the bare game.
    const auto canvas = Stage::AddCanvas("Debug", Stage::POPUPS, "UI", 1);
    canvas.IconButton(Tone::Relic, "icons/bug")
        .At(Anchor::TopLeft, 46, -290)
        .Sized(64, 68)
        .Calls(popup.frame, &DebugMenu::Open, "Open");

    Entries entries(popup.frame, popup.Area(960).List(8));
    // The cheat panel is built as an argument, so it is finished before the first entry that
    // refers to it is added.
    AddCheats(entries, popup.frame, BuildCheatPanel(canvas, popup.frame));
    AddPopups(entries, canvas.Add<AchievementScript>());
    AddConsent(entries);
    AddMocks(entries, popup.frame);
    AddArena(entries, stage.world, canvas);
    AddTools(entries);
}
