/*
 * Walks the active objects of the scene and reports controls and texts as they come out on the
 * screen. Controls, Texts and Find first apply all layouts, so that the rectangles and press
 * targets they work with are current, then collect components in tree order. Controls and Find
 * both number equal names over hidden controls too, so the numbers of one agree with the other
 * while the scene stays as it is.
 */
#include "platform/ui/UiSurvey.h"

#include <map>

#include "platform/device/Screen.h"
#include "platform/objects/Scene.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace {

template <class T>
std::vector<T*> InTreeOrder() {
    std::vector<T*> found;
    for (const Object& object : Scene::Objects()) {
        // Only active roots start a walk; starting from their children as well would list the same
        // component twice.
        if (object.Parent() || !object.ActiveInScene()) continue;
        std::ranges::copy(object.GetAllInChildren<T>(), std::back_inserter(found));
    }
    return found;
}

// Returned by reference, because Controls keys its maps with views of these names, which a
// temporary would leave dangling.
const std::string& BaseName(const Control& control) {
    return control.name.empty() ? control.Owner().name : control.name;
}

const Camera* CameraOf(const Object& object) {
    const Canvas* const canvas = object.GetInParents<Canvas>();
    const Camera* const camera = canvas ? canvas->GetCamera() : Camera::Showing(object);
    // A camera that is not running counts as none, which gives an empty rectangle and "not shown"
    // further on.
    return camera && camera->IsRunning() ? camera : nullptr;
}

Rect OnScreen(const Object& object, const Rect& world) {
    const Camera* const camera = CameraOf(object);
    return camera ? camera->WorldToPixels(Screen::Size()).Bounds(world) : Rect();
}

bool IsShown(const Object& object, const Rect& world) {
    const Camera* const camera = CameraOf(object);
    if (!camera) return false;
    // Starts from the camera's view and shrinks with each running mask on the way up: masks over 0
    // to 100 and 80 to 200 leave only 80 to 100.
    Rect visible = world.Intersection(camera->VisibleRect());
    for (const Object* above = &object; above; above = above->Parent()) {
        const auto* const canvas = above->Get<Canvas>();
        const auto* const fade = above->Get<AlphaGroup>();
        const auto* const mask = above->Get<ClipGroup>();
        if ((canvas && !canvas->IsRunning()) || (fade && fade->IsRunning() && fade->alpha <= 0)) return false;
        if (mask && mask->IsRunning()) visible = visible.Intersection(mask->ClipRect());
    }
    return !visible.Empty();
}

bool IsReachable(const Control& control) {
    const float2 center = UiSurvey::ScreenRect(control).Center();
    // The press has to land on the control's own object, so one with its centre covered or off the
    // screen is unreachable even if its edge shows.
    return control.interactable && control.IsRunning() && Screen::Bounds().Contains(center) &&
           Pointer::PressTargetAt(center) == &control.Owner();
}

void Describe(const Object& object, const TextLayout& layout, const Rect& world,
              std::vector<UiSurvey::TextInfo>& texts) {
    if (!IsShown(object, world)) return;
    texts.push_back(
        {layout.PlainText(), OnScreen(object, world), layout.Overflows(), layout.MissingGlyphs(), layout.LineTexts()});
}

}  // namespace

std::vector<UiSurvey::ControlInfo> UiSurvey::Controls() {
    Layout::ApplyAll();
    const std::vector<Control*> active = InTreeOrder<Control>();
    std::map<std::string_view, int> sharing;
    for (const Control* control : active) ++sharing[BaseName(*control)];

    std::vector<ControlInfo> shown;
    std::map<std::string_view, int> counted;
    for (Control* control : active) {
        const std::string& name = BaseName(*control);
        // Counted before the test for being shown, so a hidden control uses up its number: of
        // three named "Buy" with the middle one hidden, "Buy#0" and "Buy#2" are listed.
        const int number = counted[name]++;
        if (!IsShown(control->Owner(), control->Owner().WorldRect())) continue;
        shown.push_back({control, sharing[name] > 1 ? name + "#" + std::to_string(number) : name, ScreenRect(*control),
                         IsReachable(*control)});
    }
    return shown;
}

std::vector<UiSurvey::TextInfo> UiSurvey::Texts() {
    Layout::ApplyAll();
    std::vector<TextInfo> texts;
    for (const Renderer* renderer : InTreeOrder<Renderer>()) {
        if (!renderer->IsRunning()) continue;
        const Object& object = renderer->Owner();
        if (const auto* const text = dynamic_cast<const Text*>(renderer); text && text->color.a > 0) {
            // These layout bounds are local to the object and need its transform; WorldText below
            // supplies world bounds itself.
            Describe(object, text->GetLayout(), object.ToWorld().Bounds(text->GetLayout().Bounds()), texts);
        }
        if (const auto* const text = dynamic_cast<const WorldText*>(renderer); text && text->color.a > 0) {
            Describe(object, text->layout, text->WorldBounds(), texts);
        }
    }
    return texts;
}

Control* UiSurvey::Find(std::string_view name) {
    Layout::ApplyAll();
    // Without a "#", find gives npos and base is the whole name. "Buy#2" gives base "Buy" and
    // picks index 2; the number is compared as text, so "Buy#02" finds nothing.
    const std::string_view base = name.substr(0, name.find('#'));
    std::vector<Control*> named = InTreeOrder<Control>();
    std::erase_if(named, [base](const Control* control) { return BaseName(*control) != base; });

    const bool numbered = base != name;
    for (size_t i = 0; i < named.size(); ++i) {
        if (numbered ? name.substr(base.size() + 1) == std::to_string(i) : IsReachable(*named[i])) return named[i];
    }
    return numbered || named.empty() ? nullptr : named.front();
}

Rect UiSurvey::ScreenRect(const Control& control) {
    return OnScreen(control.Owner(), control.Owner().WorldRect());
}

void UiSurvey::Reveal(const Control& control) {
    // Goes from the innermost view outwards. A view is skipped when the control lies under it but
    // outside its content, where scrolling would not move it.
    for (const Object* above = control.Owner().Parent(); above; above = above->Parent()) {
        ScrollView* const view = above->Get<ScrollView>();
        if (view && control.Owner().IsUnder(view->Content())) view->Reveal(control.Owner());
    }
}
