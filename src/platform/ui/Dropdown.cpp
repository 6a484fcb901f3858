/*
 * Shows the chosen option in a caption and builds a temporary list under its own object while
 * open. Open passes BuildList to Scene::Build; the list gets a canvas sorted above the current
 * one, a blocker over the whole view that closes it, and a panel with a row for each option. The
 * caption and a canvas above the control must exist, as both are used without a check.
 */
#include "platform/ui/Dropdown.h"

#include "platform/objects/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LinearLayout.h"
#include "platform/ui/Text.h"

namespace {

constexpr int ORDER_ABOVE_CANVAS = 100;
constexpr float LIST_PADDING = 10;
constexpr float ROW_SPACING = 4;
constexpr float LABEL_INSET = 16;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> labels) {
    // The rows of an open list carry indices into the old options, so it closes first.
    Close();
    options = std::move(labels);
    value = 0;
    ShowValue();
}

void Dropdown::SetValue(int index) {
    // With three options 5 becomes 2 and -1 becomes 0. With none the upper bound is -1, and the
    // outer max still gives 0.
    const int previous = std::exchange(value, std::max(std::min(index, int(options.size()) - 1), 0));
    // Runs even when the value stays the same, since the caption may still show a prompt.
    ShowValue();
    if (value != previous) onValueChanged(value);
}

void Dropdown::Open() {
    if (!list && !options.empty()) Scene::Build({this, &Dropdown::BuildList});
}

// The list may be closing in the middle of a change of activity, when the tree has to stay as it is.
void Dropdown::Close() {
    // Clearing the reference first makes a nested Close return at once.
    Object* const closing = std::exchange(list, nullptr);
    if (!closing) return;
    closing->SetActive(false);
    closing->Destroy();
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (interactable) Open();
    Control::OnPointerClick(event);
}

void Dropdown::BuildList() {
    const Ref<Canvas> below = Owner().GetInParents<Canvas>();
    const Ref<Camera> camera = below->GetCamera();
    const Rect screen = Owner().ToWorld().Inverse().Bounds(camera->VisibleRect());
    const Rect own = Owner().LocalRect();

    list = Owner().AddChild("List");
    list->Add<Canvas>().SetSorting(below->SortingLayer(), below->SortingOrder() + ORDER_ABOVE_CANVAS);

    Object& blocker = list->AddChild("Blocker");
    blocker.SetSize(screen.Size());
    blocker.SetLocalPosition({screen.Center(), 0});
    // Alpha 0 keeps the image from being drawn, but it remains a ray-cast target and so takes the
    // click.
    blocker.Add<Image>(Color().WithAlpha(0));
    blocker.Add<Button>().Calls(*this, &Dropdown::Close, "Close");

    // It hangs below the control, moved up by as much as would leave the screen.
    const float height = float(options.size()) * (rowHeight + ROW_SPACING) - ROW_SPACING + 2 * LIST_PADDING;
    Object& panel = list->AddChild("Options");
    panel.SetSize({own.Width(), height});
    // Three rows of 64 give a height of 3 * 68 - 4 + 20 = 220. With the control's lower edge at
    // -30 and the view's at -200, max picks -200 over -250, and the centre lies at -90.
    panel.SetLocalPosition({own.Center().x, std::max(own.min.y - height, screen.min.y) + height / 2, 0});
    panel.Add<Image>(listSprite);
    VerticalLayout& rows = panel.Add<VerticalLayout>(ROW_SPACING);
    rows.padding = {LIST_PADDING, LIST_PADDING, LIST_PADDING, LIST_PADDING};
    rows.stretch = true;
    for (int index = 0; index < int(options.size()); ++index) BuildRow(panel, index);
}

void Dropdown::BuildRow(Object& panel, int index) {
    Object& row = panel.AddChild("Option");
    row.SetSize({0, rowHeight});
    row.Add<Image>(rowSprite);
    const auto select = [this, index] {
        Close();
        SetValue(index);
    };
    row.Add<Button>().Calls("Dropdown.Select", {this, select});

    Object& label = row.AddChild("Label");
    label.SetAnchors({0, 0}, {1, 1});
    label.SetOffsets({LABEL_INSET, 0}, {-LABEL_INSET, 0});
    label.Add<Text>(options[size_t(index)], caption->Style()).color = caption->color;
    // Comes last so that handlers find the row complete with its label.
    onRowBuilt(row);
}

void Dropdown::ShowValue() {
    caption->SetText(options.empty() ? "" : options[size_t(value)]);
}
