/*
 * Passes the popup's data and effects on to the cannon, the labels and the effect objects it
 * refers to. Apart from the scene objects, its one piece of changing state is fireAmount, which
 * alternates the two blasts.
 */
#include "game/board/NewTurret.h"

#include <algorithm>

#include "foundation/storage/SecuredDouble.h"
#include "game/battle/CannonVisualAnim.h"
#include "game/startup/Constants.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/ui/Text.h"

namespace {

constexpr int FIRST_FROST_LEVEL = 19;
constexpr int LAST_FROST_LEVEL = 24;

void Flash(SpineVisualAnim& effect) {
    effect.Owner().SetActive(true);
    effect.RunAnim({}, true, effect.GetAnimationDuration());
}

}  // namespace

void NewTurret::SetupData(const Figure& skeleton, std::string_view turretName, const SecuredDouble& shotDamage) {
    turret->Anim().SetFigure(skeleton);
    name->SetText(turretName);
    damage->SetText(shotDamage.FormattedString());
}

// The levels are shared out evenly in their order, whatever the number of colours.
void NewTurret::SetTurretColor(int level) {
    if (turretColors.empty()) return;
    const int step = std::clamp(level, 1, Constants::MAX_CARD_LEVEL) - 1;
    // Clamping keeps step below the maximum, so the index stays below the number of colours. With
    // 3 colours and a maximum of 60, level 20 gives 19 * 3 / 60 = 0 and level 21 gives 20 * 3 / 60
    // = 1.
    name->color = turretColors[step * turretColors.size() / Constants::MAX_CARD_LEVEL];
}

void NewTurret::SetMergeEffectPos(float3 position) {
    mergeEffect->Owner().SetPosition(position);
}

void NewTurret::ScaleTurret(float3 scale) {
    turret->Owner().SetLocalScale(scale);
    newAnim->SetLocalScale(scale);
}

void NewTurret::ScaleMergeEffect(float3 scale) {
    mergeEffect->Owner().SetLocalScale(scale);
}

float3 NewTurret::OriginTurretScale() const {
    // This is the present scale, so after ScaleTurret it returns what was set there.
    return turret->Owner().LocalScale();
}

float3 NewTurret::OriginMergeScale() const {
    return mergeEffect->Owner().LocalScale();
}

void NewTurret::RunMergeEffect() {
    mergeEffect->Reset();
    mergeEffect->RunAnim({}, false, mergeEffect->GetAnimationDuration());
}

void NewTurret::RunTurretAnim(bool isSpecial) {
    turret->Reset();
    // The callback sets fireAmount back to zero, so the next frost blast is goBlast1 again.
    turret->RunPopupAnim({this, &NewTurret::ResetFireAmount}, isSpecial, 0);
}

void NewTurret::SetNoneAnimation() {
    turret->SetNoneAnimation();
}

void NewTurret::ActiveFireAnim(bool active) {
    for (const auto& effect : {fireAnim, goBlast1, goBlast2}) effect->Owner().SetActive(active);
}

void NewTurret::RunFireAnim(int level) {
    // The frost range is tested first, so it keeps its alternating blasts even if
    // maxLevelHaveBlast is raised past it. With the default of 12, levels 13 to 18 and those above
    // 24 show no extra effect.
    if (level >= FIRST_FROST_LEVEL && level <= LAST_FROST_LEVEL) {
        Flash(fireAmount++ % 2 == 0 ? *goBlast1 : *goBlast2);
    } else if (level <= maxLevelHaveBlast) {
        Flash(*fireAnim);
    }
}
