/*
 * Plays the effects of a battle one at a time and checks what they show and how long they last.
 * The fixture deals a board with one level 3 card and stops the fight. A test then sets off an
 * effect through its manager or item, lets game time pass and looks at what the scene holds.
 * Searches with Among::All also count hidden objects, which is how the tests tell a reused object
 * from a new one.
 */
#include "game/board/CardResource.h"
#include "game/board/Game.h"
#include "platform/animation/SkeletalAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/WorldText.h"
#include "presentation/effects/Blast.h"
#include "presentation/effects/BlastManager.h"
#include "presentation/effects/DamageContainer.h"
#include "presentation/effects/DamageItem.h"
#include "presentation/effects/DropDamageManager.h"
#include "presentation/effects/LuckyMergeItem.h"
#include "presentation/effects/MergeParticle.h"
#include "presentation/effects/MergeParticleManager.h"
#include "scene/battle/LuckyMergeTemplate.h"
#include "support/FightTest.h"

namespace {

constexpr float3 CHEST{0, 2.5f, 0};

// With the fight stopped, the only effects are those that a test asks for.
class BattleEffectsTest : public FightTest {
protected:
    BattleEffectsTest() {
        StartWithBoard({"# # 3 . # #", "# # . . # #", "# # . . # #"});
        GetArena().Prestige();
    }
};

TEST_F(BattleEffectsTest, ANumberIsStyledByItsHitAndReusedOnceItHasFallen) {
    DropDamageManager& numbers = *DropDamageManager::Instance();
    // Comes to 27 with this board. One less prints 26 in the default colour, the full amount
    // prints 27 in the highest colour. A critical hit of 1 still takes the critical colour, so the
    // flag outranks the amount.
    const double strongest = Game::instance->MaxCardDamage();
    const struct {
        double damage;
        bool critical;
        const char* text;
        Color color;
    } cases[]{{strongest - 1, false, "26", numbers.defaultColor[0]},
              {strongest, false, "27", numbers.highestColor[0]},
              {1, true, "1", numbers.criticalColor[0]},
              {1234567, false, "1.23M", numbers.highestColor[0]}};

    for (const auto& [damage, critical, text, color] : cases) {
        numbers.CreateDropDamage(damage, CHEST, critical);
        const Object& number = Scene::Find<DropDamage>()->Owner();
        EXPECT_EQ(number.Get<WorldText>()->Text(), text);
        EXPECT_EQ(number.Get<WorldText>()->color, color) << text;
        game->Wait(0.1);
        EXPECT_GT(number.Position().y, CHEST.y);
        // The number has to be hidden before the next case starts, or that case would need a
        // second object and the final count of one would fail.
        ASSERT_TRUE(RunUntil([&] { return !number.ActiveSelf(); }, 2));
    }
    EXPECT_EQ(Scene::FindAll<DropDamage>(Among::All).size(), 1u);
}

TEST_F(BattleEffectsTest, AtMostThreeBlastsPlayAtOnce) {
    // The second volley is what proves reuse: with new objects for it, the count at the end would
    // be six.
    for (int volley = 0; volley < 2; ++volley) {
        for (int shot = 0; shot < 4; ++shot) BlastManager::instance->ShowAnimationBlast(CHEST);
        EXPECT_EQ(Scene::FindAll<Blast>().size(), 3u);
        game->Wait(0.3);
        EXPECT_FALSE(Scene::Find<Blast>());
    }
    EXPECT_EQ(Scene::FindAll<Blast>(Among::All).size(), 3u);
}

TEST_F(BattleEffectsTest, ATrailBurstsOnTheMonsterWhenItsFlightIsOver) {
    MergeParticleManager& trails = *MergeParticleManager::Instance();
    const Object& star = trails.mergeStar->Owner();
    trails.Spawn({2, -2, 0}, CHEST);
    // The flight ends between 1.05 and 1.15 seconds, so the star must be dark at the first look
    // and playing at the second.
    game->Wait(1.05);
    EXPECT_TRUE(Scene::Find<MergeParticle>());
    EXPECT_FALSE(star.ActiveSelf());

    game->Wait(0.1);
    EXPECT_FALSE(Scene::Find<MergeParticle>());
    EXPECT_TRUE(trails.mergeStar->IsPlaying());
    // The star may be drawn by a camera other than the main one, so the two places are compared on
    // the screen, not in the world.
    const float2 onScreen = Camera::Showing(star)->WorldToScreenPoint(star.Position());
    EXPECT_LT(glm::distance(onScreen, float2(Camera::Main()->WorldToScreenPoint(CHEST))), 1);
}

TEST_F(BattleEffectsTest, ALuckyMergeItemShowsItsCannonInItsTurn) {
    LuckyMergeItem& item = *LuckyMergeTemplate().Instantiate().Get<LuckyMergeItem>();
    bool ended = false;
    item.Setup(7, 1, [&ended] { ended = true; });
    EXPECT_EQ(item.luckyMerge->sprite, CardResource::Instance().GetCardData(7)->straightCannonSprite);

    // The waits add up to 0.05 before baseDelay, then 0.05 before TimeEffect(), then 0.05 after
    // it.
    game->Wait(item.baseDelay - 0.05);
    EXPECT_EQ(item.luckyMerge->ParticleCount(), 0);
    game->Wait(item.TimeEffect() - item.baseDelay);
    EXPECT_EQ(item.luckyMerge->ParticleCount(), 1);
    EXPECT_FALSE(ended);
    game->Wait(0.1);
    EXPECT_TRUE(ended);
}

TEST_F(BattleEffectsTest, ARisingNumberFadesAwayAndIsReused) {
    DamageContainer::instance->Show(0, CHEST, nullptr);
    EXPECT_FALSE(Scene::Find<DamageItem>());

    for (int round = 0; round < 2; ++round) {
        DamageContainer::instance->Show(1500000, CHEST, &GetMonster().Owner());
        const DamageItem& item = *Scene::Find<DamageItem>();
        // Halfway through a life of about one second. This text rounds to whole millions, so
        // 1500000 reads 2M.
        game->Wait(0.5);
        EXPECT_EQ(item.textDamage->Text(), "2M");
        EXPECT_NEAR(item.textDamage->color.a, 0.5, 0.05);
        EXPECT_NEAR(item.Owner().Position().y, CHEST.y + 0.3, 0.03);
        game->Wait(0.6);
        EXPECT_FALSE(item.Owner().ActiveSelf());
    }
    EXPECT_EQ(Scene::FindAll<DamageItem>(Among::All).size(), 1u);
}

}  // namespace
