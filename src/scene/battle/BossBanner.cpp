/*
 * Builds the banner hidden, with its label as a child of the skeleton, and gives a BossFightEffect
 * both of them and the animation's name.
 */
#include "scene/battle/BossBanner.h"

#include "presentation/effects/BossFightEffect.h"
#include "scene/kit/Widget.h"

BossFightEffect& BuildBossBanner(Object& parent) {
    const auto banner = Container(parent).Skeleton("boss_banner").Hidden();
    BossFightEffect& effect = banner.Add<BossFightEffect>();
    effect.anim = banner;
    effect.animationString = "animation";
    effect.label = banner.Label("BATTLE.BOSS_FIGHT", Ink::Light(84)).Sized(620, 120);
    return effect;
}
