#pragma once

#include <memory>
#include <string>

#include "game/battle/HeroResource.h"
#include "platform/objects/Component.h"

class Card;
class SkeletalAnimation;

// A figure that stands for a card: it drops in, throws for as long as there is a fight and idles otherwise. The game
// shows cannons instead, so only the debug menu makes heroes.
class Hero : public Component {
public:
    enum class State { NONE, ENTRANCE, IDLE, ATTACK, MERGE, DISAPPEAR };

    Template bulletItemTemplate;
    std::string entranceAnimation = "drop";
    std::string attackAnimation = "throw";
    std::string idleAnimation = "idle";
    std::string throwAnimation = "projectile_throw";  // the event at which the bullet leaves the hand
    std::string throwPoint = "throw_point";           // and the bone that holds it
    float durationFadeOut = 1;

    // Set by Init.
    AttackType type = AttackType::RANGE;
    HeroAvatar heroAvatar;
    std::shared_ptr<Card> card;
    float attackTime = 0;  // seconds

    void Init(const HeroAvatar& avatar, std::shared_ptr<Card> ownCard);
    State AnimState() const { return animState; }

    void Entrance();
    void Idle();
    void Attack();
    void ResetAnimation();

    // Turns into its silhouette and then darts from `start` to `end`.
    void Merge(float3 start, float3 end, float duration, Action callback);
    // From its silhouette back to its colours.
    void FadeOut() { StartRoutine(Unfill()); }
    void SetFadeOut(float value) const;

private:
    void Awake() override;
    void OnDisable() override;

    void Unsubscribe();
    void OnAnimationStart(std::string_view animation);
    void OnAnimationEnd(std::string_view animation);
    Routine FillAndMove(float3 start, float3 end, float duration, Action callback);
    Routine Unfill();

    Ref<SkeletalAnimation> anim;
    State animState = State::NONE;
};
