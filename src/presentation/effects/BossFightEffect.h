#pragma once

#include "platform/objects/Component.h"

class SkeletalAnimation;

// The banner that sweeps across the screen as a boss enters.
class BossFightEffect : public Component {
public:
    Ref<SkeletalAnimation> anim;
    std::string animationString;
    Ref<Object> label;  // grows and shrinks with the banner's bone of the same name

    void PlayEffect();

private:
    void LateUpdate() override;
};
