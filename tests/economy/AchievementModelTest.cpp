/*
 * Follows achievements from a triggered event through reached stars to collected gold, and through
 * their file across a restart. Events go in at the AchievementSystem, and the tests read the
 * outcome from the single Achievement, the badge count and the journals.
 */
#include <fstream>

#include "economy/EconomyTest.h"
#include "economy/achievements/AchievementStorage.h"
#include "economy/achievements/AchievementSystem.h"
#include "support/Journals.h"

namespace {

using Status = AchievementViewData::Status;

class AchievementModelTest : public EconomyTest {
protected:
    static AchievementSystem& System() { return AchievementSystem::Instance(); }
    // Indexing by the event relies on the list having the order of the enum, which the first test
    // checks.
    static Achievement& For(AchievementEvent event) { return *System().GetAllAchievement().at(size_t(event)); }
};

TEST_F(AchievementModelTest, EveryEventHasOneAchievement) {
    for (int event = 0; event < ACHIEVEMENT_EVENT_COUNT; ++event) {
        EXPECT_THAT(For(AchievementEvent(event)).Events(), testing::ElementsAre(AchievementEvent(event)));
    }
}

TEST_F(AchievementModelTest, AReachedStarIsAnnouncedAndReported) {
    Achievement& merge = For(AchievementEvent::MergeCard);
    Hear(EventName::ACHIEVEMENT_BADGE_COUNT_CHANGED);
    int steps = 0;
    merge.OnProgressChanged += [&](Achievement&) { ++steps; };

    for (int i = 0; i < 9; ++i) System().TriggerEvent(AchievementEvent::MergeCard, 1);
    EXPECT_EQ(merge.CurrentViewData().progress, 0.9f);
    EXPECT_EQ(merge.Collect(), 0);

    for (int i = 0; i < 2; ++i) System().TriggerEvent(AchievementEvent::MergeCard, 1);
    // Eleven triggers give ten calls: the last one changes nothing to show, since the view stays
    // at 10/10 until the star is collected.
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(System().BadgeCount(), 1);
    const AchievementViewData view = merge.CurrentViewData();
    EXPECT_EQ(view.status, Status::PENDING_COLLECT);
    EXPECT_EQ(view.description, "Merge cannons 10 times");
    EXPECT_EQ(view.progressString, "10/10");
    // The journal gets the description with its {X} placeholder, while the view has the 10 filled
    // in.
    EXPECT_THAT(Journals(folder.Path()).Social(), testing::Contains(testing::HasSubstr("Merge cannons {X} times")));
}

TEST_F(AchievementModelTest, StarsAreCollectedInOrderForTheGoldOfTheDay) {
    Achievement& stage = For(AchievementEvent::ReachStage);
    // Each pair is the stage reported and the value then held. A lower stage does not take
    // progress back (8 leaves 12), and 900 is cut to 200, the last star.
    for (const auto& [reached, held] : {std::pair{12, 12}, {8, 12}, {30, 30}, {900, 200}}) {
        System().TriggerEvent(AchievementEvent::ReachStage, reached);
        EXPECT_EQ(stage.Current(), held);
    }
    EXPECT_FALSE(stage.Active());
    EXPECT_EQ(System().BadgeCount(), 5);

    // The gold at stage 1 must lie below minBonus, or the next line would not show that minBonus
    // is the lower limit.
    ASSERT_LT(FightAtStage(1), stage.minBonus);
    EXPECT_EQ(stage.Collect(), 10 * stage.minBonus);
    // The stars were reached earlier, but they pay by the gold at the time of collecting. After
    // five stars the sixth call pays 0.
    const double goldUnit = FightAtStage(60);
    for (const int factor : {25, 50, 100, 200, 0}) EXPECT_EQ(stage.Collect(), factor * goldUnit);
    EXPECT_EQ(stage.CurrentViewData().status, Status::PASSED);
}

TEST_F(AchievementModelTest, TheCollectedCountIsHeldWithinTheStarsReached) {
    Achievement& merge = For(AchievementEvent::MergeCard);
    // A progress of 100 reaches two stars, so a stored count of 4 is cut to 2, and -1 is raised to
    // 0.
    merge.Bind({100, 4});
    EXPECT_EQ(merge.TotalStarCollected(), 2);
    merge.Bind({100, -1});
    EXPECT_EQ(merge.FirstPendingCollectStarIndex(), 0);
}

TEST_F(AchievementModelTest, ADamagedFileIsSetAsideAndProgressStartsOver) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // restart reads it.
    std::ofstream(AchievementStorage::InstancePath()) << "not a save";
    StartAgain();
    System().TriggerEvent(AchievementEvent::Tap, 7);
    System().Save();
    EXPECT_EQ(FilesSetAside(), 1);

    StartAgain();
    EXPECT_EQ(For(AchievementEvent::Tap).Current(), 7);
}

}  // namespace
