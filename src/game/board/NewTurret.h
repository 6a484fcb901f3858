#pragma once

#include <string_view>
#include <vector>

#include "platform/objects/Color.h"
#include "platform/objects/Component.h"

class CannonVisualAnim;
class Figure;
class SecuredDouble;
class SpineVisualAnim;
class Text;

// The showcase of the new-turret popup: a copy of the new cannon that stands over the real one, above the dimmed board,
// with its name and damage.
class NewTurret : public Component {
public:
    Ref<CannonVisualAnim> turret;
    Ref<SpineVisualAnim> mergeEffect;
    Ref<Object> newAnim;  // the rays behind the cannon
    Ref<Text> name;
    Ref<Text> damage;
    Ref<SpineVisualAnim> fireAnim;
    Ref<SpineVisualAnim> goBlast1;
    Ref<SpineVisualAnim> goBlast2;
    int maxLevelHaveBlast = 12;
    std::vector<Color> turretColors;  // of the name, from the lowest levels to the highest

    void SetActive(bool active) { Owner().SetActive(active); }
    void SetupData(const Figure& skeleton, std::string_view turretName, const SecuredDouble& shotDamage);
    void SetTurretColor(int level);

    // Positions are in the interface's world.
    void SetPosition(float3 position) { Owner().SetPosition(position); }
    void SetNewAnimPosition(float3 position) { newAnim->SetPosition(position); }
    void SetMergeEffectPos(float3 position);
    void ScaleTurret(float3 scale);
    void ScaleMergeEffect(float3 scale);
    float3 OriginTurretScale() const;
    float3 OriginMergeScale() const;

    void RunMergeEffect();
    void RunTurretAnim(bool isSpecial);
    void SetNoneAnimation();

    // Muzzle effects on top of the cannon's own.
    void ActiveFireAnim(bool active);
    void RunFireAnim(int level);
    void ResetFireAmount() { fireAmount = 0; }

private:
    int fireAmount = 0;  // blasts so far, which tells whose turn it is
};
