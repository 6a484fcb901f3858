/*
 * Checks the registry of named parameters: its start values, its switchable doublings and the
 * consent policy. Nodes feed one another, so a test sets a base value or flips a switch and reads
 * the derived node. The state belongs to the instance and goes when that is released.
 */
#include "game/battle/Formular.h"
#include "game/startup/Constants.h"
#include "support/EngineTest.h"

using FormularTest = EngineTest;

TEST_F(FormularTest, AFreshRegistryIsWiredWithoutComplaint) {
    const Formular& formular = Formular::Instance();
    // 0.02f is a float on purpose: the comparison is exact, and the double 0.02 is a different
    // number.
    const std::pair<const char*, double> startValues[] = {
        {"DamageMultiplier", 1}, {"GoldMultiplier", 1},     {"CardDuration", 0},
        {"RandomCardChance", 0}, {"CriticalChance", 0.02f}, {"Policy", 1},
    };
    for (const auto& [name, value] : startValues) EXPECT_EQ(formular.Item(name)->Value(), value) << name;
    EXPECT_FALSE(formular.Item("Relics"));

    formular.CardDurationBase()->SetValue(10);
    EXPECT_EQ(formular.CardDuration()->Value(), 10);
    EXPECT_EQ(log.Text(), "");
}

TEST_F(FormularTest, ADoublingCountsOnceAndEndsWithTheRegistry) {
    Formular& formular = Formular::Instance();
    formular.RandomCardChanceBase()->SetValue(0.25);
    formular.ActivatePermanentX2LuckyBox();
    formular.ActivatePermanentX2Damage();
    // The second activation must not stack: the total is 2, not 4.
    formular.ActivatePermanentX2Damage();
    EXPECT_EQ(formular.TotalDamage()->Value(), 2);
    EXPECT_EQ(formular.RandomCardChance()->Value(), 0.5);
    formular.DeactivatePermanentX2LuckyBox();
    EXPECT_EQ(formular.RandomCardChance()->Value(), 0.25);

    Formular::ReleaseInstance();
    EXPECT_EQ(Formular::Instance().DamageMultiplier()->Value(), 1);
}

TEST_F(FormularTest, RestrictedConsentLowersTheVideoBonus) {
    Formular::Instance().RestrictPolicy();
    // Restricting sets the policy factor to 0.75, and 0.15 * 0.75 = 0.1125.
    EXPECT_FLOAT_EQ(Constants::VideoBonusRatio(), 0.1125f);
    Formular::Instance().UnrestrictPolicy();
    EXPECT_EQ(Constants::VideoBonusRatio(), 0.15f);
}
