#pragma once

#include <string>
#include <string_view>

#include "platform/input/PointerHandlers.h"
#include "platform/objects/Component.h"

class SkeletalAnimation;
class TimedPowerUp;

// The gift box. Pressed in time, it offers the damage or the luck power-up for a video; left alone, it fades and
// bursts.
class BoxItem : public Component, public PressHandler {
public:
    std::string entranceAnimation = "entrance";
    std::string idleAnimation = "idle";
    std::string dieAnimation = "die";
    Ref<SkeletalAnimation> boxEffect;  // the burst, on an inactive object
    Ref<Object> targetExplosion;

    void Init();
    void Entrance();
    void Idle();
    void Die();

    // The two ways to leave: at once, with the offer when `clicked`, or by fading.
    void Hide(bool clicked) { StartRoutine(Vanish(clicked)); }
    void RunDie() { StartRoutine(FadeAndBurst()); }

    static bool IsPointerOverUIObject();
    static void ShowGixtBoxVideoPopUp(TimedPowerUp& powerUp);

    void OnPointerDown(const PointerEvent&) override;

private:
    void OnAnimationCompleted(std::string_view) { Idle(); }

    Routine Vanish(bool clicked);
    Routine FadeAndBurst();
    void Leave();

    Ref<SkeletalAnimation> anim;
    bool isClick = false;  // pressed already, or too far gone to be
};
