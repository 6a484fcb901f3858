/*
 * Checks how a card's level turns into lit stars, on a template set up by itself, away from the
 * board.
 */
#include "game/board/CardLevelPresent.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/board/CardLevelTemplate.h"
#include "support/PlayTest.h"

namespace {

using CardLevelTest = PlayTest;

TEST_F(CardLevelTest, TheStarsStartOverEveryFiveLevelsAndANewOneLightsAfterAMoment) {
    Start();
    CardLevelPresent& stars = *CardLevelTemplate().Instantiate().Get<CardLevelPresent>();
    const auto lit = [&] {
        return std::ranges::count_if(stars.spritesLevel, [](const auto& star) { return star->Enabled(); });
    };
    // The count is (level - 1) % 5 + 1, so 13 gives 3. It comes last because the upgrade to 14
    // starts from its three stars.
    for (const auto& [level, count] : {std::pair(1, 1), {5, 5}, {6, 1}, {13, 3}}) {
        stars.PresentCardLevel(true, level);
        EXPECT_EQ(lit(), count) << level;
    }

    stars.ShowUpgradeAnim(14);
    game->Wait(0.3);
    EXPECT_EQ(lit(), 3);
    game->Wait(0.2);
    EXPECT_EQ(lit(), 4);
    EXPECT_TRUE(stars.upgradeLevelAnim->IsPlaying());
}

}  // namespace
