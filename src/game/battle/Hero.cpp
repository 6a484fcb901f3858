/*
 * Drives a hero from its own animation events. Init loads the figure and subscribes, Entrance
 * starts the chain, and from then on the end of each animation chooses the next: throwing while
 * the fight lasts, idling otherwise. animState follows the animations as they start, except that
 * starting to idle does not end a merge.
 */
#include "game/battle/Hero.h"

#include "foundation/util/Executor.h"
#include "game/battle/Arena.h"
#include "game/battle/Monster.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/objects/Random.h"

namespace {

constexpr float LONGEST_HESITATION = 0.8f;  // seconds before the first throw
constexpr float FILLING_SHARE = 0.8f;       // of a merge

bool MonsterFights() {
    return Arena::current->monster->State() == MonsterState::FIGHTING;
}

}  // namespace

void Hero::Init(const HeroAvatar& avatar, std::shared_ptr<Card> ownCard) {
    heroAvatar = avatar;
    card = std::move(ownCard);
    type = avatar.attackType;
    anim->SetFigure(*avatar.skeletonDataAsset);
    attackTime = anim->Duration(attackAnimation);

    // Keeps a second Init from subscribing the handlers twice. OnDisable takes them away as well,
    // so a disabled hero needs Init again before it reacts to its animations.
    Unsubscribe();
    anim->Started += {this, &Hero::OnAnimationStart};
    anim->Completed += {this, &Hero::OnAnimationEnd};
}

void Hero::Entrance() {
    anim->ClearTracks();
    anim->Play(entranceAnimation);
}

void Hero::Idle() {
    anim->Play(idleAnimation);
}

void Hero::Attack() {
    anim->Play(attackAnimation);
}

void Hero::ResetAnimation() {
    if (anim && anim->GetFigure()) Entrance();
}

void Hero::Merge(float3 start, float3 end, float duration, Action callback) {
    // Set before Idle, since OnAnimationStart spares the state only when it is already MERGE.
    animState = State::MERGE;
    Idle();
    StartRoutine(FillAndMove(start, end, duration, std::move(callback)));
}

void Hero::SetFadeOut(float value) const {
    anim->GetMaterial().SetFloat(Material::FILL_PHASE, value);
}

void Hero::Awake() {
    anim = Owner().Get<SkeletalAnimation>();
}

void Hero::OnDisable() {
    if (!anim) return;
    Unsubscribe();
    SetFadeOut(0);
}

void Hero::Unsubscribe() {
    anim->Started -= {this, &Hero::OnAnimationStart};
    anim->Completed -= {this, &Hero::OnAnimationEnd};
}

void Hero::OnAnimationStart(std::string_view animation) {
    if (animation == entranceAnimation) animState = State::ENTRANCE;
    if (animation == attackAnimation) animState = State::ATTACK;
    if (animation == idleAnimation && animState != State::MERGE) animState = State::IDLE;
}

void Hero::OnAnimationEnd(std::string_view animation) {
    if (animation == entranceAnimation) {
        if (!MonsterFights()) return Idle();
        Executor::Delay(Random::Range(0.0f, LONGEST_HESITATION), {this, &Hero::Attack});
    } else if (animation == idleAnimation) {
        // A merging hero keeps idling even while the monster fights, or it would throw during its
        // move.
        MonsterFights() && animState != State::MERGE ? Attack() : Idle();
    } else if (animation == attackAnimation) {
        Arena::current->State() == FightingState::FIGHTING ? Attack() : Idle();
    }
}

Routine Hero::FillAndMove(float3 start, float3 end, float duration, Action callback) {
    // With a duration of 1 second the silhouette fills for 0.8 and the dart takes the last 0.2. A
    // duration of 0 skips both loops, so neither division runs and the hero lands on `end` at
    // once.
    const float filling = duration * FILLING_SHARE;
    float elapsed = 0;
    for (; elapsed < filling; elapsed += Time::Delta()) {
        SetFadeOut(elapsed / filling);
        co_await NextFrame();
    }
    SetFadeOut(1);
    for (; elapsed < duration; elapsed += Time::Delta()) {
        Owner().SetPosition(start + (end - start) * ((elapsed - filling) / (duration - filling)));
        co_await NextFrame();
    }
    Owner().SetPosition(end);
    if (animState == State::MERGE) animState = State::IDLE;
    callback();
}

Routine Hero::Unfill() {
    for (float elapsed = 0; elapsed < durationFadeOut; elapsed += Time::Delta()) {
        SetFadeOut(1 - elapsed / durationFadeOut);
        co_await NextFrame();
    }
    SetFadeOut(0);
}
