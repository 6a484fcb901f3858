/*
 * Shows a given figure's death animation; the handler is attached before Play, so that the end of
 * the animation destroys the owning object.
 */
#include "game/battle/MonsterDeath.h"

#include "platform/animation/SkeletalAnimation.h"

void MonsterDeath::Init(const Figure& data) {
    anim->SetFigure(data);
    anim->Completed += {this, [this](std::string_view) { Owner().Destroy(); }};
    anim->Play(deathAnim);
}
