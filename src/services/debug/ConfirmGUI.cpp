/*
 * Builds a question window in code and runs one of two stored actions when a button is pressed.
 * UpdateUI keeps the text and the actions, removes any earlier window, builds a new one and
 * captures the input for it. A press closes that window and then calls Confirm or NonConfirm,
 * which run the stored action. One shared component serves all callers, so a new question replaces
 * the one before it.
 */
#include "services/debug/ConfirmGUI.h"

#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/objects/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/Text.h"
#include "presentation/frames/HUD1.h"

namespace {

constexpr int SORTING_ORDER = 950;
constexpr float MARGIN = 10;
constexpr float2 BUTTON_SIZE{70, 30};
constexpr int BUTTON_STEP = 40;

// `corner` is its top left one, from that of the parent and downwards.
Object& AddBox(Object& parent, std::string name, float2 corner, float2 size) {
    Object& box = parent.AddChild(std::move(name));
    box.SetAnchors({0, 1}, {0, 1});
    box.SetSize(size);
    // The position is that of the box's centre, with y pointing up from the parent's top left
    // corner. A corner of {500, 360} with a size of {70, 30} has its centre at {535, 375}, which
    // becomes {535, -375}.
    box.SetAnchoredPosition((corner + size / 2.0f) * float2(1, -1));
    return box;
}

}  // namespace

ConfirmGUI& ConfirmGUI::instance() {
    if (!current) current = Scene::Create("ConfirmGUI").Add<ConfirmGUI>();
    return *current;
}

void ConfirmGUI::UpdateUI(std::string newStatus, ActionMethod yes, ActionMethod no) {
    status = std::move(newStatus);
    actionYes = std::move(yes);
    actionNo = std::move(no);
    // The old window has to go before BuildWindow overwrites the only reference to it; otherwise
    // it would stay on screen with its buttons.
    Close();
    Scene::Build({this, &ConfirmGUI::BuildWindow});
    Input::Capture(*window);
}

void ConfirmGUI::BuildWindow() {
    window = Owner().AddChild("Window");
    // HUD1 must exist by now, since the window is put on its layer.
    window->SetLayer(HUD1::instance->Owner().Layer());
    Canvas& canvas = window->Add<Canvas>();
    canvas.SetSorting("Overlay", SORTING_ORDER);
    window->Add<Raycaster>();

    // Takes 20 off each dimension: a screen of 1080 x 1920 gives a sheet of 1060 x 1900.
    const float2 size = float2(Screen::Size()) - 2 * MARGIN;
    Object& sheet = window->AddChild("Sheet");
    sheet.SetSize(size);
    // Undoes the scaling of the canvas, so that one unit in the sheet is one screen pixel. With a
    // factor of 2 the sheet is scaled by 0.5.
    sheet.SetLocalScale(1 / canvas.ScaleFactor());
    sheet.Add<Image>(Color::Hex(0x202028, 0.95f));

    const TextStyle style{.size = 18};
    TextStyle paragraph = style;
    paragraph.wrap = true;
    paragraph.align = TextAlign::Left;
    paragraph.verticalAlign = TextVerticalAlign::Top;
    AddBox(sheet, "Title", {0, 0}, {size.x, 22}).Add<Text>("Test Editor", style);
    AddBox(sheet, "Status", float2(2 * MARGIN), size - 2 * MARGIN).Add<Text>(status, paragraph);

    // On a screen 1920 high the buttons start at 920, 960 and 1000; being 30 high, they leave gaps
    // of 10.
    const int middle = Screen::Height() / 2;
    AddButton(sheet, "Yes", middle - BUTTON_STEP, &ConfirmGUI::Confirm);
    AddButton(sheet, "No", middle, &ConfirmGUI::NonConfirm);
    // Going back counts as a no, so the caller gets an answer whichever button is pressed.
    AddButton(sheet, "Back", middle + BUTTON_STEP, &ConfirmGUI::NonConfirm);
}

void ConfirmGUI::AddButton(Object& sheet, const std::string& caption, int y, void (ConfirmGUI::*answer)() const) {
    Object& button = AddBox(sheet, caption, float2(Screen::Width() / 2 - 40, y), BUTTON_SIZE);
    button.Add<Image>(Color::Hex(0x585868));
    // Closed first, so that the answer may ask the next question.
    const auto press = [this, answer] {
        Close();
        (this->*answer)();
    };
    button.Add<Button>().Calls("ConfirmGUI." + caption, {this, press});
    AddBox(button, "Caption", {0, 0}, BUTTON_SIZE).Add<Text>(caption, TextStyle{.size = 18});
}

void ConfirmGUI::Close() {
    // Before the first question there is no window to destroy.
    if (window) window->DestroyNow();
}
