/*
 * Plays its animation each time its object is enabled. On completion it hides first and then
 * returns to the manager's free list, so that showing it again restarts the animation.
 */
#include "presentation/effects/Blast.h"

#include "platform/animation/SkeletalAnimation.h"
#include "presentation/effects/BlastManager.h"

void Blast::SetBlastManager(BlastManager& manager) {
    blastManager = manager;
}

void Blast::Awake() {
    skeleton = Owner().Get<SkeletalAnimation>();
    skeleton->Completed += {this, &Blast::OnAnimationBlastComplete};
}

void Blast::OnEnable() {
    skeleton->Play("animation");
}

void Blast::OnAnimationBlastComplete(std::string_view) {
    Owner().SetActive(false);
    blastManager->Release(*this);
}
