#pragma once

#include <array>
#include <string_view>

#include "platform/objects/Component.h"

class SkeletalAnimation;
class SpriteRenderer;

// Shows a card's level as a row of up to five stars, which starts over every five levels.
class CardLevelPresent : public Component {
public:
    static constexpr int STARS = 5;

    Ref<SkeletalAnimation> upgradeLevelAnim;
    Ref<SpriteRenderer> levelSlots;
    std::array<Ref<SpriteRenderer>, STARS> spritesLevel;

    bool Alive() const { return _alive; }
    void SetAlive(bool value) { _alive = value; }

    static int GetSlotLevelIndex(int level) { return (level + STARS - 1) % STARS; }

    // A closed card changes no star. The first also activates the object.
    void UpdateCardLevel(bool revealed, int level);
    void PresentCardLevel(bool revealed, int level);

    // Lights the level's own star: after a moment, or now.
    void ShowUpgradeAnim(int level);
    void ShowUpgrade(int level);

    void SetLayer(std::string_view name);
    void Reset() { DisableAllSlot(); }
    void DisableAllSlot();
    static void EnableSpriteRenderer(SpriteRenderer& renderer, bool enable);

private:
    bool _alive = true;
};
