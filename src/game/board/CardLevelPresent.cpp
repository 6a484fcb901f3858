/*
 * Switches the star sprites to match a card's level and plays the effect for a newly gained star.
 * A full refresh sets all the stars, whereas an upgrade lights just one and relies on the earlier
 * ones being lit already.
 */
#include "game/board/CardLevelPresent.h"

#include "foundation/util/CoroutineUtils.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr float UPGRADE_DELAY = 0.4f;  // seconds

}  // namespace

void CardLevelPresent::UpdateCardLevel(bool revealed, int level) {
    Owner().SetActive(true);
    PresentCardLevel(revealed, level);
}

void CardLevelPresent::PresentCardLevel(bool revealed, int level) {
    if (!revealed) return;
    // Level 5 has index 4 and lights all five stars, level 6 starts over with one, and level 7 has
    // index 1 and lights two.
    for (int i = 0; i < STARS; ++i) EnableSpriteRenderer(*spritesLevel[i], i <= GetSlotLevelIndex(level));
}

void CardLevelPresent::ShowUpgradeAnim(int level) {
    StartRoutine(CoroutineUtils::Delay(UPGRADE_DELAY, [this, level] {
        // Checked when the delay is over, not when it starts, so clearing the flag in the meantime
        // cancels the effect.
        if (_alive) ShowUpgrade(level);
    }));
}

void CardLevelPresent::ShowUpgrade(int level) {
    SpriteRenderer& star = *spritesLevel.at(GetSlotLevelIndex(level));
    EnableSpriteRenderer(star, true);
    // One animation serves all the stars, so it is moved onto the right one before it plays.
    upgradeLevelAnim->Owner().SetPosition(star.Owner().Position());
    upgradeLevelAnim->Play("1");
}

void CardLevelPresent::SetLayer(std::string_view name) {
    levelSlots->SetSortingLayer(name);
    upgradeLevelAnim->SetSortingLayer(name);
    for (const auto& star : spritesLevel) star->SetSortingLayer(name);
}

void CardLevelPresent::DisableAllSlot() {
    for (const auto& star : spritesLevel) EnableSpriteRenderer(*star, false);
}

void CardLevelPresent::EnableSpriteRenderer(SpriteRenderer& renderer, bool enable) {
    renderer.SetEnabled(enable);
}
