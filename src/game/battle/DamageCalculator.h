#pragma once

#include <memory>
#include <vector>

#include "foundation/formula/AbstractEvaluator.h"

// The damage per second of every card level. A level deals three times as much as the one below, times the multiplier
// of its own evolutions, plus twice whatever evolutions have added to the level below.
class DamageCalculator : public Tracked {
public:
    // Twice what the level below deals beyond its base damage.
    class BonusDamageEvaluator : public AbstractEvaluator {
    public:
        using AbstractEvaluator::AbstractEvaluator;

        void UpdateParameters(ParameterPtr total, ParameterPtr base);
        SecuredDouble Evaluate() const override;

    private:
        ParameterPtr totalDamage;
        ParameterPtr baseDamage;
    };

    // The nodes of one card level, all before the damage multiplier.
    class WeaponDamage {
    public:
        WeaponDamage(int level, ParameterPtr evolutionMultiplier);

        void SetPreviousWeapon(const WeaponDamage& weapon);

        const EvaluatorPtr& TotalDamage() const { return totalDamage; }
        const EvaluatorPtr& EvolvedDamage() const { return evolvedDamage; }
        const std::shared_ptr<BonusDamageEvaluator>& BonusDamage() const { return bonusDamage; }
        const ParameterPtr& BaseDamage() const { return baseDamage; }

    private:
        EvaluatorPtr totalDamage;
        EvaluatorPtr evolvedDamage;
        std::shared_ptr<BonusDamageEvaluator> bonusDamage;
        ParameterPtr baseDamage;
    };

    // Every scene load builds a new one, after the piece manager. Instance is null in between.
    static void InitInstance();
    static void ReleaseInstance();
    static Ref<DamageCalculator> Instance();

    DamageCalculator();

    // Null for a level that no card has.
    const WeaponDamage* Item(int level) const;

    // The damage of one shot, now and after one more evolution of that level; 0 for a level that no card has.
    SecuredDouble GetAttackDamage(int level) const;
    SecuredDouble GetDamageNextEvolvedTime(int level) const;

    static double DamageBase(int level);

private:
    std::vector<WeaponDamage> dms;
};
