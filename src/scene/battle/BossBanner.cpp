#include "scene/battle/BossBanner.h"

#include "platform/animation/SkeletalAnimation.h"
#include "platform/ui/Text.h"
#include "presentation/effects/BossFightEffect.h"
#include "presentation/localization/LocalizedText.h"

BossFightEffect& BuildBossBanner(Object& parent) {
    Object& object = parent.AddChild("Boss banner");
    object.SetActive(false);
    SkeletalAnimation& banner = object.Add<SkeletalAnimation>("boss_banner");

    TextStyle style = TextStyle::Outlined(84);
    style.minSize = 40;
    Object& label = object.AddChild("Label");
    label.SetSize({620, 120});
    label.Add<Text>("", style);
    label.Add<LocalizedText>("BATTLE.BOSS_FIGHT");

    BossFightEffect& effect = object.Add<BossFightEffect>();
    effect.anim = banner;
    effect.animationString = "animation";
    effect.label = label;
    return effect;
}
