/*
 * Starts a clip for a target and copies the scale it drives onto that target.
 */
#include "presentation/frames/HUDAnimation.h"

#include "platform/animation/ClipPlayer.h"

void HUDAnimation::FadeInObj(Object& object, Action callBack) {
    objTarget = object;
    Play(fadeInAnim, nullptr, std::move(callBack));
}

void HUDAnimation::PlayAnim(std::string_view clip) {
    anim->Play(clip);
}

void HUDAnimation::MyUpdate() {
    // Writes only when the scale has changed, so between fades a scale set elsewhere, as in
    // MonoFrame::Appear, is not overwritten.
    if (localScale == oldLocalScale) return;
    oldLocalScale = localScale;
    OnScaleChange();
}

void HUDAnimation::OnScaleChange() const {
    if (target) target->Owner().SetLocalScale(localScale);
    if (objTarget) objTarget->SetLocalScale(localScale);
}

void HUDAnimation::Play(std::string_view clip, Component* frame, Action callBack) {
    target = frame;
    PlayAnim(clip);
    endAnimCallBack = std::move(callBack);
}
