/*
 * Links the card levels into one graph of evaluators, in which a level's total is its evolved base
 * damage plus a bonus taken from the level below. An evolution low down therefore raises the
 * levels above it as well. The constructor builds the graph from level 1 upwards and needs
 * PieceManager to exist by then. Values in the graph are per second, and the query methods turn
 * them into single shots through ShotOf.
 */
#include "game/battle/DamageCalculator.h"

#include <cmath>
#include <stdexcept>

#include "economy/pieces/PieceManager.h"
#include "foundation/formula/Parameter.h"
#include "foundation/formula/ProductEvaluator.h"
#include "foundation/formula/SumEvaluator.h"
#include "foundation/util/Logger.h"
#include "game/battle/Formular.h"
#include "game/startup/GameConfig.h"

namespace {

using Slot = std::unique_ptr<DamageCalculator>;

SecuredDouble ShotOf(SecuredDouble damagePerSecond) {
    // The cannons wait this same AttackDuration between shots, so 9 damage per second with a
    // multiplier of 2 and 3 seconds makes a shot of 54.
    return damagePerSecond * Formular::Instance().DamageMultiplier()->Value() * GameConfig::Instance().AttackDuration;
}

}  // namespace

void DamageCalculator::BonusDamageEvaluator::UpdateParameters(ParameterPtr total, ParameterPtr base) {
    // The old sources are detached before the fields are overwritten, as afterwards nothing here
    // would still point to them. On the first call both are null.
    if (totalDamage) RemoveParameter(totalDamage);
    if (baseDamage) RemoveParameter(baseDamage);
    totalDamage = std::move(total);
    baseDamage = std::move(base);
    AddParameter(totalDamage);
    AddParameter(baseDamage);
}

SecuredDouble DamageCalculator::BonusDamageEvaluator::Evaluate() const {
    // Level 1 has no level below it, so its bonus stays 0.
    if (!totalDamage || !baseDamage) return 0;
    // With base damages of 1 and 3 and level 1 evolved to a multiplier of 2, level 2 gains 2 * (2
    // - 1) = 2 and totals 5 at a multiplier of 1.
    return 2 * (totalDamage->Value() - baseDamage->Value());
}

DamageCalculator::WeaponDamage::WeaponDamage(int level, ParameterPtr evolutionMultiplier)
    : totalDamage(std::make_shared<SumEvaluator>(Format("Total Damage Weapon {0}", level))),
      evolvedDamage(std::make_shared<ProductEvaluator>(Format("Evolved Damage Weapon {0}", level))),
      bonusDamage(std::make_shared<BonusDamageEvaluator>(Format("Bonus Damage Weapon {0}", level))),
      baseDamage(std::make_shared<Parameter>(Format("Base Damage Weapon {0}", level), DamageBase(level))) {
    evolvedDamage->AddParameter(baseDamage);
    evolvedDamage->AddParameter(std::move(evolutionMultiplier));
    totalDamage->AddParameter(evolvedDamage);
    totalDamage->AddParameter(bonusDamage);
}

void DamageCalculator::WeaponDamage::SetPreviousWeapon(const WeaponDamage& weapon) {
    // The total passed on already contains that weapon's own bonus, which is how gains travel up
    // through more than one level.
    bonusDamage->UpdateParameters(weapon.totalDamage, weapon.baseDamage);
}

void DamageCalculator::InitInstance() {
    Slot& instance = EngineState<Slot>();
    if (instance) return Logger::Error("Instance alredy existed");
    instance = std::make_unique<DamageCalculator>();
}

void DamageCalculator::ReleaseInstance() {
    EngineState<Slot>().reset();
}

Ref<DamageCalculator> DamageCalculator::Instance() {
    return EngineState<Slot>().get();
}

DamageCalculator::DamageCalculator() {
    const PieceManager* const pieces = PieceManager::Instance();
    if (!pieces) throw std::logic_error("An instance of PieceManager must be initialized first");

    for (int level = 1; level <= pieces->Count(); ++level) {
        dms.emplace_back(level, pieces->GetPiece(level)->DamageMultiplier());
        // The link shares the nodes of the level below, not its WeaponDamage object, so it
        // survives the vector moving its elements as it grows.
        if (level > 1) dms[level - 1].SetPreviousWeapon(dms[level - 2]);
    }
}

const DamageCalculator::WeaponDamage* DamageCalculator::Item(int level) const {
    return level >= 1 && level <= std::ssize(dms) ? &dms[level - 1] : nullptr;
}

SecuredDouble DamageCalculator::GetAttackDamage(int level) const {
    const WeaponDamage* const weapon = Item(level);
    return weapon ? ShotOf(weapon->TotalDamage()->Value()) : SecuredDouble(0);
}

SecuredDouble DamageCalculator::GetDamageNextEvolvedTime(int level) const {
    if (!Item(level)) return 0;
    const Piece& piece = *PieceManager::Instance()->GetPiece(level);
    // A level's own evolution leaves its bonus unchanged, so only the base part grows: a base of 9
    // going from 2 to 2.5 adds 4.5 per second.
    const double gain = piece.NextBonusDamage() - piece.DamageMultiplier()->Value();
    return GetAttackDamage(level) + ShotOf(DamageBase(level) * gain);
}

double DamageCalculator::DamageBase(int level) {
    return GameConfig::Instance().cardBaseDps * std::pow(3.0, level - 1);
}
