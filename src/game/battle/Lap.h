#pragma once

#include "foundation/storage/SecuredDouble.h"

class AbstractEvaluator;
class Level;

// One monster to beat: its hit points and the gold it pays.
class Lap {
public:
    Lap(const Level& level, int index, SecuredDouble hitPoint, SecuredDouble baseBonus, SecuredDouble bonus,
        SecuredDouble bonusGoldEnemy);

    // A fresh lap like `lap` in another place. It still belongs to `lap`'s level.
    Lap(const Lap& lap, int index);
    Lap Copy() const { return Lap(*this, index); }

    void Start();
    void End() { started = false; }

    const Level& GetLevel() const { return *level; }

    // Both count from 1: the index in the row that is being fought, the order in the level that the lap belongs to.
    int Index() const { return index; }
    int Order() const { return order; }
    void SetOrder(int value) { order = value; }

    bool IsBossLap() const;
    bool IsGoldLap() const { return goldLap; }
    void SetIsGoldLap(bool value) { goldLap = value; }

    SecuredDouble HitPoint() const { return hitPoint; }

    // Gold before the multiplier: for a normal lap of this level, for this lap, and for a gold enemy.
    SecuredDouble BaseBonus() const { return baseBonus; }
    SecuredDouble Bonus() const { return bonus; }
    SecuredDouble BonusGoldEnemy() const { return bonusGoldEnemy; }

    // The same with the gold multiplier as it stands now.
    static AbstractEvaluator& Multiplier();
    SecuredDouble EffectiveBaseBonus() const { return Multiplied(baseBonus); }
    SecuredDouble EffectiveBonus() const { return Multiplied(bonus); }
    SecuredDouble EffectiveBossBonus() const { return Multiplied(bonus); }
    SecuredDouble EffectiveGoldBonus() const { return Multiplied(bonusGoldEnemy); }
    SecuredDouble GoldBonusWonNormalLap() const { return EffectiveBaseBonus(); }
    SecuredDouble GoldBonusWonLap() const;

    // The pace at which a started lap is meant to be won, in seconds and in hit points a second.
    SecuredDouble EffectiveHitPoint() const;
    float NormalEnemyFinishTime() const;
    SecuredDouble EnemySpeed() const;
    SecuredDouble RollbackEnemySpeed(int times) const;

private:
    static SecuredDouble Multiplied(SecuredDouble gold);

    const Level* level;
    int index;
    int order;
    SecuredDouble hitPoint;
    SecuredDouble bonus;
    SecuredDouble bonusGoldEnemy;
    SecuredDouble baseBonus;
    SecuredDouble effectiveHitPoint;
    bool started = false;
    bool goldLap = false;
};
