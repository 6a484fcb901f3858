#include "presentation/frames/MonoFrame.h"

#include "presentation/frames/HUD.h"
#include "presentation/frames/HUDAnimation.h"

void MonoFrame::Show(const std::any&, bool animated) {
    Appear(&IFrameListener::OnShown, animated);
}

void MonoFrame::Dismiss(bool animated) {
    Vanish(&IFrameListener::OnDismissed, animated);
}

void MonoFrame::Pause(bool animated) {
    Vanish(&IFrameListener::OnPaused, animated);
}

void MonoFrame::Resume(bool animated) {
    if (!Owner().ActiveSelf()) Appear(&IFrameListener::OnResumed, animated);
}

void MonoFrame::Appear(Report report, bool animated) {
    Owner().SetActive(true);
    const HUD* const hud = Owner().GetInParents<HUD>();
    if (animated && hud) {
        hud->hudAnim->FadeIn(*this, {this, [this, report] { Tell(report); }});
    } else {
        Owner().SetLocalScale(1);  // another popup may have taken its last fade over half way
    }
    Tell(report);
}

// There is no fade-out; "animated" only means that the listener hears of it while the frame is still active.
void MonoFrame::Vanish(Report report, bool animated) {
    if (animated) Tell(report);
    Owner().SetActive(false);
    if (!animated) Tell(report);
}

void MonoFrame::Tell(Report report) {
    if (listener) (listener.Get()->*report)(*this);
}
