/*
 * Picks one of two animations, plays it and leaves the callback to WaitFinish.
 */
#include "game/battle/CannonVisualAnim.h"

#include "game/startup/GameConfig.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/objects/Random.h"

void CannonVisualAnim::RunCannonAnim(CallBack callback, bool hideOnFinished, float duration) {
    const float wait = Stretch(duration);
    SetupAnim();
    WaitFinish(wait, std::move(callback), hideOnFinished);
}

void CannonVisualAnim::SetupAnim() {
    // With a setting of 0.2, a draw of 0.15 plays the special animation. The result is kept
    // because CannonFireAnim passes it on after the shot starts.
    isSpecialAnim = Random::Value() < GameConfig::Instance().SpecialAnimCannon;
    Play(isSpecialAnim);
}

void CannonVisualAnim::RunPopupAnim(CallBack callback, bool isSpecial, float duration) {
    const float wait = duration != 0 ? duration : Stretch(0);
    Play(isSpecial);
    WaitFinish(wait, std::move(callback), false);
}

void CannonVisualAnim::Play(bool special) {
    Anim().Play(special ? specialAnimName : animationName, loop);
}
