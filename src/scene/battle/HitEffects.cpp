/*
 * Sets up three managers on one object, each with a template for the items it shows: thrown
 * numbers, blasts and rising numbers. The builders above run for each item made from a template,
 * while the ranges, scales and colours are set once, on the manager. All items share the "Effects"
 * sorting layer, so the orders decide what covers what.
 */
#include "scene/battle/HitEffects.h"

#include "platform/animation/SkeletalAnimation.h"
#include "platform/render/WorldText.h"
#include "presentation/effects/Blast.h"
#include "presentation/effects/BlastManager.h"
#include "presentation/effects/DamageContainer.h"
#include "presentation/effects/DamageItem.h"
#include "presentation/effects/DropDamageManager.h"

namespace {

constexpr float NUMBER_SIZE = 44;

// Within the effects' layer, from the bottom.
constexpr int BLAST_ORDER = 1;
// Between the two others, so a shadow covers a blast but never a number.
constexpr int SHADOW_ORDER = 2;
constexpr int NUMBER_ORDER = 3;

WorldText& AddNumberText(Object& object) {
    WorldText& text = object.Add<WorldText>(TextStyle{.size = NUMBER_SIZE, .outline = 0.1f});
    text.SetSorting("Effects", NUMBER_ORDER);
    return text;
}

void BuildThrownNumber(Object& object) {
    Object& shadow = object.AddChild("Shadow");
    shadow.SetLocalPosition({0, -0.05f, 0});
    WorldText& shadowText = AddNumberText(shadow);
    // AddNumberText has given it the number's order, which would leave it level with the number.
    shadowText.SetSortingOrder(SHADOW_ORDER);
    AddNumberText(object);
    object.Add<DropDamage>().shadow = shadowText;
}

void BuildRisingNumber(Object& object) {
    WorldText& text = AddNumberText(object);
    object.Add<DamageItem>().textDamage = text;
}

void BuildBlast(Object& object) {
    object.Add<SkeletalAnimation>("hit_blast").SetSorting("Effects", BLAST_ORDER);
    object.Add<Blast>();
}

}  // namespace

void BuildHitEffects(Object& object) {
    DropDamageManager& numbers = object.Add<DropDamageManager>();
    numbers.numberTemplate = {"Damage number", &BuildThrownNumber};
    // The angles lie evenly about 90, with 40 to each side, so the range favours neither left nor
    // right.
    numbers.minAngle = 50;
    numbers.maxAngle = 130;
    numbers.minForce = 4;
    numbers.maxForce = 5.2f;
    numbers.timeScale = 1.5f;
    numbers.maxPositionY = 0.4f;
    numbers.defaultScale = 0.8f;
    numbers.highestScale = 1.05f;
    numbers.criticalScale = 1.4f;
    // The second colour is the same for all three kinds, so the first and the scale tell them
    // apart.
    numbers.defaultColor = {Color(), TextStyle::INK};
    numbers.highestColor = {Color::Hex(0xffd23f), TextStyle::INK};
    numbers.criticalColor = {Color::Hex(0xff5a5f), TextStyle::INK};

    object.Add<BlastManager>().blastTemplate = {"Blast", &BuildBlast};
    object.Add<DamageContainer>().itemTemplate = {"Rising number", &BuildRisingNumber};
}
