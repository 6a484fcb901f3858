/*
 * Checks an upgrader's cost curve on its own, then follows artifact levels into the shared
 * formulas. The second test upgrades through the manager, saves, and rebuilds the manager with the
 * old Formular and then with a new one; a boost lost or applied twice would show in the same three
 * values.
 */
#include "economy/EconomyTest.h"
#include "economy/artifacts/ArtifactManager.h"

namespace {

using ArtifactModelTest = EconomyTest;

TEST_F(ArtifactModelTest, PricesRoundHalfToEvenAndStopAtTheTopLevel) {
    ArtifactUpgrader upgrader("test", DataValue::FromText(R"({"x": 2.5, "y": 1, "maxLevel": 4})", "test"));
    int upgrades = 0;
    upgrader.OnUpgraded += [&](Upgrader&) { ++upgrades; };

    // The levels cost 2, 5, 8 and 10.
    for (const auto& [money, levels] : {std::pair{1, 0}, {14, 2}, {15, 3}, {1000, 4}}) {
        // The summed costs are 2, 7, 15 and 25, so 14 buys two levels, 15 exactly three, and 1000
        // stops at four.
        EXPECT_EQ(upgrader.GetMaxLevelsCanUpgrade(money), levels) << money;
    }
    EXPECT_EQ(upgrader.Upgrade(), 2);
    // Levels two and three cost 5 + 8 = 13 together.
    EXPECT_FALSE(upgrader.CanUpgrade(12, 2));
    // The count is cut to the three levels left: 5 + 8 + 10 = 23.
    EXPECT_EQ(upgrader.Upgrade(INT_MAX), 23);

    EXPECT_EQ(upgrader.Upgrade(), 0);
    EXPECT_EQ(upgrader.GetCost(), 0);
    EXPECT_EQ(upgrader.NextLevel(), -1);
    EXPECT_EQ(upgrades, 2);

    // Binding cuts a stored level beyond the maximum.
    upgrader.BindPersistentData(StoredValue::From(Upgrader::PersistentData{{}, 99}));
    EXPECT_EQ(upgrader.CurrentLevel(), 4);
}

TEST_F(ArtifactModelTest, LevelsFeedTheFormulasOnceThroughEveryKindOfReload) {
    const auto formulas = [] {
        const Formular& all = Formular::Instance();
        return std::vector<double>{all.CriticalChance()->Value() - Formular::BaseCriticalChanceValue,
                                   all.DamageMultiplier()->Value(), all.GoldMultiplier()->Value()};
    };
    const auto boosted = testing::Pointwise(testing::DoubleNear(1e-6), {0.12, 2.5, 2.5});

    for (AbstractArtifact* const artifact : ArtifactManager::Instance()->Artifacts()) {
        EXPECT_EQ(artifact->upgrader.GetCost(), 1) << "the three relics of a first prestige unlock all three";
        artifact->Unlock();
    }
    // Listening starts after the unlocking, so the single event covers three levels bought in one
    // call.
    Hear(EventName::CRITICAL_CHANGE);
    for (AbstractArtifact* const artifact : ArtifactManager::Instance()->Artifacts()) artifact->upgrader.Upgrade(3);
    EXPECT_THAT(formulas(), boosted);
    EXPECT_EQ(heard.size(), 1u);
    ArtifactManager::Instance()->Save();

    ArtifactManager::ReleaseInstance();
    ArtifactManager::InitInstance();
    EXPECT_THAT(formulas(), boosted);

    ArtifactManager::Prestige();
    EXPECT_FALSE(ArtifactManager::Instance());
    Formular::ReleaseInstance();
    ArtifactManager::InitInstance();
    EXPECT_THAT(formulas(), boosted);
    EXPECT_FALSE(log.Has("already"));
}

}  // namespace
