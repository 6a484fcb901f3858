/*
 * Fits the named animation into a requested time, plays it, and starts delay routines that call
 * back or deactivate the object. RunAnim is the full path: Stretch sets the speed and gives the
 * wait, Play starts the track, and WaitFinish starts the waits. The skeleton is reached through
 * Anim(), which looks it up once and keeps it.
 */
#include "presentation/effects/SpineVisualAnim.h"

#include "foundation/util/CoroutineUtils.h"
#include "game/startup/GameConfig.h"
#include "platform/animation/SkeletalAnimation.h"

SkeletalAnimation& SpineVisualAnim::Anim() {
    if (!anim) {
        Owner().SetActive(true);
        anim = Owner().Get<SkeletalAnimation>();
    }
    return *anim;
}

float SpineVisualAnim::GetAnimationDuration() {
    return Anim().Duration(animationName);
}

void SpineVisualAnim::RunAnim(CallBack callback, bool hideOnFinished, float duration) {
    const float wait = Stretch(duration);
    Anim().Play(animationName, loop);
    WaitFinish(wait, std::move(callback), hideOnFinished);
}

void SpineVisualAnim::WaitFinishAnim(float duration, CallBack callback) {
    StartRoutine(CoroutineUtils::Delay(duration, std::move(callback)));
}

void SpineVisualAnim::WaitFinishToHide(float duration) {
    WaitFinishAnim(duration, [this] { Owner().SetActive(false); });
}

void SpineVisualAnim::SetNoneAnimation() {
    Anim().ClearTrack();
}

void SpineVisualAnim::Reset() {
    Anim().ClearTracks();
}

void SpineVisualAnim::JumpToFrame(float frameTime) {
    const std::string_view playing = Anim().AnimationName();
    // With nothing playing there is no length to scale. Otherwise 0.25 of an animation of length 2
    // sets the track time to 0.5.
    if (!playing.empty()) Anim().SetTrackTime(Anim().Duration(playing) * frameTime);
}

float SpineVisualAnim::Stretch(float duration) {
    const float length = GetAnimationDuration();
    // For a length of 2 and a duration of 0.5 the scale is 4 and the wait is 0.5.
    Anim().timeScale = length / (duration != 0 ? duration : GameConfig::Instance().AttackDuration);
    return duration != 0 ? duration : length;
}

void SpineVisualAnim::WaitFinish(float duration, CallBack callback, bool hideOnFinished) {
    // Callback and hiding wait in separate routines of equal length, and an empty callback starts
    // none.
    if (callback) WaitFinishAnim(duration, std::move(callback));
    if (hideOnFinished) WaitFinishToHide(duration);
}

void SpineVisualAnim::Start() {
    if (autoStart) RunAnim();
}
