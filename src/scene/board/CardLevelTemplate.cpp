/*
 * Builds the plate of a card's level, with its stars and the upgrade animation, each drawn one
 * order above the one before.
 */
#include "scene/board/CardLevelTemplate.h"

#include "game/board/CardLevelPresent.h"
#include "game/board/CardView.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr float STAR_SCALE = 0.33f;
constexpr float STAR_PITCH = 0.25f;
constexpr float2 PLATE_SIZE{1.4f, 0.32f};
constexpr int PLATE_ORDER = 100;  // over the cards of every row

void BuildCardLevel(Object& object) {
    auto& level = object.Add<CardLevelPresent>();
    level.levelSlots = object.AddChild("Slots").Add<SpriteRenderer>("ui/pill");
    level.levelSlots->size = PLATE_SIZE;
    level.levelSlots->SetSortingOrder(PLATE_ORDER);

    for (int i = 0; i < CardLevelPresent::STARS; ++i) {
        Object& star = object.AddChild("Star");
        // Integer halving centres the row when STARS is odd: with 5, the factor runs from -2 to 2
        // and x from -0.5 to 0.5.
        star.SetLocalPosition({STAR_PITCH * float(i - CardLevelPresent::STARS / 2), 0, 0});
        star.SetLocalScale(STAR_SCALE);
        level.spritesLevel[i] = star.Add<SpriteRenderer>("icons/star");
        level.spritesLevel[i]->SetSortingOrder(PLATE_ORDER + 1);
    }

    level.upgradeLevelAnim = object.AddChild("Upgrade").Add<SkeletalAnimation>("level_star");
    level.upgradeLevelAnim->SetSortingOrder(PLATE_ORDER + 2);

    // The layer and the reset come last, when the fields for plate, stars and animation have all
    // been filled.
    level.SetLayer(CardView::RESTING_LAYER);
    level.Reset();
}

}  // namespace

Template CardLevelTemplate() {
    return {"Card level", BuildCardLevel};
}
