/*
 * Measures what cannons do to a monster by watching its health from frame to frame. The fixture
 * starts a fight at a high level, where the monster lives long enough, and turns each loss of
 * health into one hit. The tests then check how many hits fall in a span of time and how strong
 * they are.
 */
#include "foundation/formula/Parameter.h"
#include "foundation/storage/Settings.h"
#include "game/battle/Arena.h"
#include "game/battle/Formular.h"
#include "game/battle/Monster.h"
#include "game/board/Game.h"
#include "game/startup/GameConfig.h"
#include "support/PlayTest.h"

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

class CannonPlayTest : public PlayTest {
protected:
    // Against a monster that outlasts the test.
    void StartFight(const std::string& firstRow, const Action& prepare = {}) {
        StartWithBoard({firstRow, "# # . . # #", "# # . . # #"}, [&] {
            Kestrom::Settings::SetCurrentLevel(40);
            prepare();
        });
        ASSERT_TRUE(RunUntil([] { return Arena::current->monster->State() == MonsterState::FIGHTING; }));
    }

    // Hits that land in the same frame count as one. A rise in health is no hit. Amounts are
    // rounded to whole numbers.
    std::vector<double> HitsWithin(double seconds) {
        std::vector<double> hits;
        for (int frame = 0; frame < seconds * Driver::FRAMES_PER_SECOND; ++frame) {
            const double before = Arena::current->monster->MonsterHp();
            game->RunFrames(1);
            const double lost = before - Arena::current->monster->MonsterHp();
            if (lost > 0) hits.push_back(std::round(lost));
        }
        return hits;
    }

    static void AddCriticalChance(double chance) {
        Formular::Instance().CriticalChance()->AddParameter(std::make_shared<Parameter>(chance));
    }
};

TEST_F(CannonPlayTest, ACannonFiresOncePerAttackDurationWhateverItsAnimationsLength) {
    for (const float duration : {3.0f, 1.0f}) {
        StartFight("# # 2 3c # #", [&] {
            GameConfig::Instance().AttackDuration = duration;
            GameConfig::Instance().cardBaseDps = 0.8;
        });
        AddCriticalChance(1);  // of no use: the closed card is higher
        EXPECT_THAT(HitsWithin(0.45), IsEmpty());
        // One hit per duration, at 2.4 damage a second rounded up: 7.2 gives 8 for three seconds,
        // 2.4 gives 3 for one.
        EXPECT_THAT(HitsWithin(4 * duration), AllOf(SizeIs(4), Each(std::ceil(2.4 * duration))));
    }
}

TEST_F(CannonPlayTest, TheHighestCardHitsCriticallyAndAMergeIsABlowOfItsOwn) {
    StartFight("# # 1 1 # #");
    Game::instance->AutoMerge();
    // The merge itself strikes the monster, far harder than a shot.
    EXPECT_THAT(HitsWithin(1.3), Contains(Ge(30)));

    AddCriticalChance(1);
    // Each also accepts an empty list, so the hits must be shown to exist.
    EXPECT_THAT(HitsWithin(7), AllOf(Not(IsEmpty()), Each(AnyOf(18, 27, 36))));
}

}  // namespace
