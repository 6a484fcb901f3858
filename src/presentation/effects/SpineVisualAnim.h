#pragma once

#include <string>

#include "foundation/events/CallBack.h"
#include "platform/objects/Component.h"

class SkeletalAnimation;

// Plays one animation of the figure on its object, stretched to a wanted length, and calls back or hides the object
// when that time is up. Deactivating the object ends both waits.
class SpineVisualAnim : public Component {
public:
    bool autoStart = false;
    bool loop = false;
    std::string animationName = "animation";

    // The first use activates the object.
    SkeletalAnimation& Anim();

    const std::string& NormalAnimation() const { return animationName; }
    bool Loop() const { return loop; }
    float GetAnimationDuration();

    // With no duration it plays at the pace of a cannon's attack, but the waits last the animation's own length.
    void RunAnim(CallBack callback = {}, bool hideOnFinished = false, float duration = 0);

    void WaitFinishAnim(float duration, CallBack callback);
    void WaitFinishToHide(float duration);

    void SetNoneAnimation();
    void Reset();
    void JumpToFrame(float frameTime);  // a fraction of what is playing

protected:
    // Sets the playing speed for a duration as RunAnim takes it, and gives the time to wait.
    float Stretch(float duration);
    void WaitFinish(float duration, CallBack callback, bool hideOnFinished);

private:
    void Start() override;

    Ref<SkeletalAnimation> anim;
};
