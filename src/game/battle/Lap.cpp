/*
 * Works out what a lap pays and how fast it should be beaten. Start fixes the effective hit points
 * that the speeds are taken from, so it has to come first, while gold is multiplied anew at each
 * call.
 */
#include "game/battle/Lap.h"

#include <algorithm>

#include "game/battle/Formular.h"
#include "game/battle/Level.h"
#include "game/battle/LevelData.h"
#include "platform/objects/Log.h"

Lap::Lap(const Level& level, int index, SecuredDouble hitPoint, SecuredDouble baseBonus, SecuredDouble bonus,
         SecuredDouble bonusGoldEnemy)
    : level(&level),
      index(index),
      order(index),
      hitPoint(hitPoint),
      bonus(bonus),
      bonusGoldEnemy(bonusGoldEnemy),
      baseBonus(baseBonus) {}

Lap::Lap(const Lap& lap, int index)
    : Lap(*lap.level, index, lap.hitPoint, lap.baseBonus, lap.bonus, lap.bonusGoldEnemy) {}

void Lap::Start() {
    started = true;
    effectiveHitPoint = IsBossLap() ? hitPoint * (1 - SecuredDouble::Clamp(Multiplier().Value(), 0, 0.5)) : hitPoint;
}

bool Lap::IsBossLap() const {
    // Laps of a copied level still point to the source level, so their order there decides, not
    // their index in the shorter row.
    return order == level->LapCount();
}

AbstractEvaluator& Lap::Multiplier() {
    return *Formular::Instance().GoldMultiplier();
}

SecuredDouble Lap::GoldBonusWonLap() const {
    if (IsBossLap()) return EffectiveBossBonus();
    return goldLap ? EffectiveGoldBonus() : EffectiveBonus();
}

SecuredDouble Lap::EffectiveHitPoint() const {
    if (!started) Log::Error("Lap not started");
    return effectiveHitPoint;
}

float Lap::NormalEnemyFinishTime() const {
    // Level 1 gives 8 seconds; from level 113 on it stays at 120.
    return float(std::min(120, level->Index() + 7));
}

SecuredDouble Lap::EnemySpeed() const {
    if (!IsBossLap()) return EffectiveHitPoint() / NormalEnemyFinishTime();

    const SecuredDouble toughness = level->HitPoint(true) / level->HitPoint(false);
    // At level 10 with the default tuning, toughness is 168 / 48 = 3.5, and 17 * 3.5 - 10 = 49.5
    // seconds is cut to the bossTime of 30.
    const SecuredDouble seconds =
        SecuredDouble::Min(level->GetLevelData().bossTime, NormalEnemyFinishTime() * toughness - 10);
    return (EffectiveHitPoint() / seconds).Ceiling();
}

SecuredDouble Lap::RollbackEnemySpeed(int) const {
    return effectiveHitPoint / 150;
}

SecuredDouble Lap::Multiplied(SecuredDouble gold) {
    return (gold * Multiplier().Value()).Ceiling();
}
