#pragma once

#include "platform/objects/Component.h"

class BlastManager;
class SkeletalAnimation;

// The flash of a shot landing. It plays whenever it is shown, then hides and goes back to its manager.
class Blast : public Component {
public:
    void SetBlastManager(BlastManager& manager);

private:
    void Awake() override;
    void OnEnable() override;
    void OnAnimationBlastComplete(std::string_view animation);

    Ref<SkeletalAnimation> skeleton;
    Ref<BlastManager> blastManager;
};
