/*
 * Checks the level curve, the cursors over levels and laps, copies made for a re-fight, and the
 * refusal of broken tuning. LevelData hands out levels, a level hands out laps, and the last lap
 * of a full level is the boss. Both cursors work alike: Begin sets a position, clamped to the
 * range, and the Next calls then step until they return null.
 */
#include "game/battle/Formular.h"
#include "game/battle/Level.h"
#include "game/battle/LevelData.h"
#include "game/startup/GameConfig.h"
#include "platform/objects/FatalError.h"
#include "support/EngineTest.h"

using LevelTest = EngineTest;

TEST_F(LevelTest, HitPointsAndRewardsFollowTheCurve) {
    const struct {
        int level;
        // The figures are whole numbers, and the boss is not derived from the rounded normal lap.
        // At levels 5 and 10 the boss has 3.5 times the hit points (105 / 30, 168 / 48); at 100
        // the same ratio would give 892297, not 892295.
        double normalHp, bossHp, normalGold, bossGold;
    } cases[] = {
        {1, 21, 31, 1, 1},
        {2, 23, 45, 1, 2},
        {5, 30, 105, 1, 4},
        {10, 48, 168, 2, 6},
        {100, 254942, 892295, 6374, 26769},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        const auto level = LevelData::Instance().GetLevel(row.level);
        EXPECT_EQ(level->Item(9)->HitPoint(), row.normalHp);
        EXPECT_EQ(level->Item(9)->EffectiveBonus(), row.normalGold);
        EXPECT_EQ(level->BossLap()->HitPoint(), row.bossHp);
        EXPECT_EQ(level->BossLap()->EffectiveBossBonus(), row.bossGold);
        EXPECT_EQ(level->BossLap()->EffectiveBaseBonus(), row.normalGold);
        EXPECT_EQ(level->BossLap()->EffectiveGoldBonus(), 10 * row.normalGold);
    }
    // Scaled down so that a plain tolerance works; a value near 4.8e41 is beyond the range of
    // float and beyond exact integers in double.
    EXPECT_NEAR(LevelData::Instance().GetLevel(1000)->BossLap()->Bonus() / 1e41, 4.798, 0.001);

    // The pairs sit on both sides of the steps at 1000 and 3000; past 3000 the count stays at 15.
    for (const auto& [level, laps] : {std::pair{1, 11}, {999, 11}, {1000, 12}, {2999, 14}, {3000, 15}, {9999, 15}}) {
        EXPECT_EQ(LevelData::Instance().GetLevel(level)->LapCount(), laps) << level;
    }
}

TEST_F(LevelTest, TheGoldMultiplierRaisesRewardsButNotHitPoints) {
    const auto boss = LevelData::Instance().GetLevel(1)->BossLap();
    Formular::Instance().ActivatePermanentX2Gold();
    boss->Start();
    EXPECT_EQ(boss->GoldBonusWonLap(), 2);
    EXPECT_EQ(boss->GoldBonusWonNormalLap(), 2);
    EXPECT_EQ(boss->HitPoint(), 31);
    // The stored 31 stays as it is, while the effective figure is 31 / 2.
    EXPECT_EQ(boss->EffectiveHitPoint(), 15.5);
}

TEST_F(LevelTest, CursorsClampAtTheStartAndRunOutAtTheEnd) {
    LevelData& data = LevelData::Instance();
    data.Begin(0);
    EXPECT_EQ(data.NextLevel()->Index(), 1);
    // Lands on the last level, 3000, which is handed out once before the cursor runs out.
    data.Begin(5000);
    const auto level = data.NextLevel();
    EXPECT_EQ(level->Index(), 3000);
    EXPECT_FALSE(data.NextLevel());

    level->Begin(-5);
    EXPECT_EQ(level->NextLap()->Index(), 1);
    EXPECT_FALSE(level->PreviousLap());
    level->Begin(99);
    EXPECT_TRUE(level->NextLap()->IsBossLap());
    EXPECT_FALSE(level->NextLap());
}

TEST_F(LevelTest, AReFightHasNoBossAndOutlivesItsSource) {
    // Copy takes an inclusive range counted from 0, so 0 to 9 makes 10 laps and leaves out the
    // boss, the eleventh. Begin and Index count from 1.
    const auto copy = LevelData::Instance().GetLevel(7)->Copy(0, 9);
    ASSERT_EQ(copy->LapCount(), 10);
    copy->Begin(1);
    for (int number = 1; number <= 10; ++number) {
        const auto lap = copy->NextLap();
        EXPECT_EQ(lap->Index(), number);
        EXPECT_EQ(lap->Order(), number);
        // A lap of the copy still refers to its source level, hence 11 and not 10, so that level
        // has to stay alive as long as the copy is in use.
        EXPECT_EQ(lap->GetLevel().LapCount(), 11);
        EXPECT_FALSE(lap->IsBossLap());
    }
}

TEST_F(LevelTest, BrokenTuningNamesTheFileAndTheField) {
    using namespace testing;
    // Both files must be replaced before the first Instance call, which is where they are read and
    // checked.
    Assets::Substitute("tuning/LevelData", R"({"baseLapCount": 1})");
    Assets::Substitute("tuning/GameConfig", R"({"controlStyle": "Shake"})");
    EXPECT_THAT([] { LevelData::Instance(); }, ThrowsMessage<FatalError>(ContainsRegex("LevelData.*baseLapCount")));
    EXPECT_THAT([] { GameConfig::Instance(); }, ThrowsMessage<FatalError>(ContainsRegex("GameConfig.*controlStyle")));
}
