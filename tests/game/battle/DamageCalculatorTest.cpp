/*
 * Checks the damage table by level, how evolving a piece changes it, and when the calculator can
 * be built. An evolution has to pass through the calculator's items into the total that Formular
 * computes from the cards on the board. The expected figures start from 3^(level - 1) per card.
 */
#include "game/battle/DamageCalculator.h"
#include "game/battle/Formular.h"
#include "game/board/Board.h"
#include "support/RulesTest.h"

using DamageCalculatorTest = RulesTest;

TEST_F(DamageCalculatorTest, DamageTriplesWithEachLevel) {
    const DamageCalculator& damage = *DamageCalculator::Instance();
    EXPECT_EQ(damage.Item(5)->TotalDamage()->Value(), 81);
    // Attack damage is three times the item's total: 3 * 81 = 243.
    EXPECT_EQ(damage.GetAttackDamage(5), 243);
    EXPECT_TRUE(damage.Item(36));
    // Levels run from 1 to 36; just outside, the item is null and the damage figures are 0 instead
    // of an error.
    for (const int level : {0, 37}) {
        EXPECT_FALSE(damage.Item(level));
        EXPECT_EQ(damage.GetAttackDamage(level), 0);
        EXPECT_EQ(damage.GetDamageNextEvolvedTime(level), 0);
    }
}

TEST_F(DamageCalculatorTest, AnEvolutionKeepsItsPromiseAndReachesTheLevelsAbove) {
    const DamageCalculator& damage = *DamageCalculator::Instance();
    Board::Instance().AddCard(std::make_shared<Card>(4, true), 0, 2);
    Formular::Instance().ActivatePermanentX2Damage();
    EXPECT_EQ(Formular::Instance().TotalDamage()->Value(), 2 * 27);

    PieceManager::Instance()->GetPiece(1)->Evolve();
    // The new totals fit twice the level below plus 3^(level - 2): 2 * 3 + 1 = 7, 2 * 7 + 3 = 17,
    // 2 * 17 + 9 = 43.
    for (const auto& [level, total] : {std::pair{1, 3}, {2, 7}, {3, 17}, {4, 43}}) {
        EXPECT_EQ(damage.Item(level)->TotalDamage()->Value(), total);
    }
    EXPECT_EQ(Formular::Instance().TotalDamage()->Value(), 2 * 43);

    for (const int level : {1, 3}) {
        // Must be read before Evolve, since it forecasts the next evolution from the present
        // state.
        const double promised = damage.GetDamageNextEvolvedTime(level);
        PieceManager::Instance()->GetPiece(level)->Evolve();
        EXPECT_EQ(damage.GetAttackDamage(level), promised);
    }
}

TEST_F(DamageCalculatorTest, NeedsThePiecesAndIsBuiltOnlyOnce) {
    const Ref<DamageCalculator> first = DamageCalculator::Instance();
    DamageCalculator::InitInstance();
    EXPECT_TRUE(first);
    EXPECT_TRUE(log.Has("Instance alredy existed"));

    Restart();
    // After a bare Restart the build has to throw, and Instance must then give null, not a
    // half-built calculator.
    EXPECT_THROW(DamageCalculator::InitInstance(), std::logic_error);
    EXPECT_FALSE(DamageCalculator::Instance());
}
