/*
 * Pushes frames onto a stack and keeps the dim image, the scroll lists and the frame beneath in
 * step with it. Show dismisses or pauses the current frame, pushes the new one and becomes its
 * listener; the frame then reports back through OnShown, OnResumed and OnDismissed. A frame that
 * closes itself leaves the stack in OnDismissed, while TakeTop removes it first and cuts the
 * listener, so nothing beneath it is resumed.
 */
#include "presentation/frames/HUD.h"

#include "foundation/util/Logger.h"
#include "platform/input/Input.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/ui/ScrollView.h"
#include "presentation/frames/SuperImage.h"

namespace {

std::vector<ScrollView*> ActiveScrollViews(const MonoFrame& frame) {
    return frame.Owner().ActiveInScene() ? frame.Owner().GetAllInChildren<ScrollView>() : std::vector<ScrollView*>();
}

}  // namespace

void HUD::Show(MonoFrame& frame, bool animated, const std::any& data, bool dismissCurrent, bool pauseCurrent) {
    // Checked first: a refused push would otherwise leave the popup on screen with its lists frozen.
    if (IsOnStack(frame)) return Logger::Error("Frame already shown");
    MonoFrame* const current = Current();
    if (current && current->IsTopFrame()) {
        // A copy that was never pushed would not reach OnDismissed, so it is destroyed here.
        if (frame.IsInstance()) frame.Owner().Destroy();
        return Logger::Warn("Cannot push on top frame");
    }
    for (ScrollView* view : ActiveScrollViews(frame)) {
        view->SetEnabled(false);
        view->SetVerticalPosition(1);
    }

    image->SetEnabled(true);
    image->UpdateVertices(nullptr, {});
    // A current frame that may not be dismissed is paused instead if the caller allows it; with
    // both flags false it stays active.
    if (current && dismissCurrent && current->Dismissable()) {
        TakeTop().Dismiss(true);
    } else if (current && pauseCurrent) {
        current->Pause(true);
    }
    // Push and listener come first, because Show reports OnShown at once and the hole is set only
    // for the frame that is Current().
    frames.emplace_back(frame);
    frame.SetListener(this);
    frame.Show(data, animated);
}

void HUD::Pop() {
    if (Current() && Current()->Dismissable()) Current()->Dismiss(true);
}

void HUD::DismissAllFrames() {
    while (Current()) TakeTop().Dismiss(false);
    image->SetEnabled(false);
}

void HUD::OnShown(MonoFrame& frame) {
    for (ScrollView* view : ActiveScrollViews(frame)) view->SetEnabled(true);
    OnResumed(frame);
}

// A frame that is dismissed while covered leaves the stack too; left there with no listener, it would come back and
// could never be closed.
void HUD::OnDismissed(MonoFrame& frame) {
    // Read before the erase, which changes Current(). With A, B, C on the stack, closing C resumes
    // B, while closing B leaves C as it is.
    const bool wasTop = &frame == Current();
    frame.SetListener(nullptr);
    std::erase(frames, &frame);
    if (frame.IsInstance()) frame.Owner().Destroy();

    if (!Current()) {
        image->SetEnabled(false);
    } else if (wasTop) {
        image->UpdateVertices(nullptr, {});
        Current()->Resume(true);
    }
    FramesChanged();
}

void HUD::OnResumed(MonoFrame& frame) {
    if (&frame == Current()) image->UpdateVertices(frame.solidZone, frame.solidZoneMargin);
    FramesChanged();
}

void HUD::Awake() {
    image = Owner().Get<SuperImage>();
    OnAwake();
    // Keyed by the object's actual class, so the templated Show has to name that class and not a
    // base.
    for (const MemberInfo& member : GetType().Members()) {
        if (auto* const frame = dynamic_cast<MonoFrame*>(member->Referent(this))) type2Frame[typeid(*frame)] = frame;
    }
}

void HUD::Update() {
    if (Input::BackReleased() && Current() && Current()->Dismissable()) {
        Current()->OnCloseByBackPhysics();
    } else {
        OnUpdate();
    }
}

bool HUD::IsOnStack(const MonoFrame& frame) const {
    return std::find(frames.begin(), frames.end(), &frame) != frames.end();
}

MonoFrame* HUD::FreeFrameOf(std::type_index type) {
    const auto found = type2Frame.find(type);
    if (found == type2Frame.end()) return nullptr;
    if (!IsOnStack(*found->second)) return found->second;
    // Copies are not entered in type2Frame, so each further request while the original is on the
    // stack makes another.
    MonoFrame* const copy = found->second->Owner().Copy(&Owner()).Get<MonoFrame>();
    copy->SetIsInstance(true);
    return copy;
}

// Takes the top frame off the stack, so that its dismissal is no longer reported here.
MonoFrame& HUD::TakeTop() {
    MonoFrame& top = *frames.back();
    frames.pop_back();
    top.SetListener(nullptr);
    if (top.IsInstance()) top.Owner().Destroy();
    return top;
}
