/*
 * Shows a label while an animation plays, scaling it in LateUpdate by the lengths of the bone's
 * axes, and hides it afterwards.
 */
#include "presentation/effects/BossFightEffect.h"

#include "platform/animation/SkeletalAnimation.h"

void BossFightEffect::PlayEffect() {
    anim->Play(animationString);
    label->SetActive(true);
}

void BossFightEffect::LateUpdate() {
    if (!anim->IsPlaying()) return label->SetActive(false);
    const Affine& bone = anim->BoneToFigure("label");
    label->SetLocalScale({glm::length(bone.x), glm::length(bone.y), 1});
}
