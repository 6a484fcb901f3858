#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/formula/AbstractEvaluator.h"
#include "foundation/formula/FormulaGraph.h"

// The registry of the game-wide formulas. Power-ups, artifacts and the board add inputs to them while the game runs;
// cannons, rewards, the generator and the HUD read them. Every scene load starts with a fresh one.
//
//     Formular::Instance().GoldMultiplier()->AddParameter(factor);
class Formular {
public:
    static constexpr float BaseCriticalChanceValue = 0.02f;

    static Formular& Instance();
    static void ReleaseInstance();

    Formular();

    // Null when no node has the name.
    ParameterPtr Item(std::string_view name) const { return graph.Find(name); }

    // The names of the nodes that have an accessor below.
    static std::vector<std::string> ParameterProperties();

    const EvaluatorPtr& DamageMultiplier() const { return damageMultiplier; }
    const EvaluatorPtr& TotalDamage() const { return totalDamage; }  // of the whole board, per second
    const ParameterPtr& CardDurationBase() const { return cardDurationBase; }
    const EvaluatorPtr& CardDuration() const { return cardDuration; }  // seconds to a generated card
    const EvaluatorPtr& GoldMultiplier() const { return goldMultiplier; }
    const ParameterPtr& RandomCardChanceBase() const { return randomCardChanceBase; }
    const EvaluatorPtr& RandomCardChance() const { return randomCardChance; }
    const EvaluatorPtr& CriticalChance() const { return criticalChance; }

    // The factor on power-ups and video rewards: 1, or less while the player restricts ad consent.
    const ParameterPtr& Policy() const { return policy; }
    void RestrictPolicy();
    void UnrestrictPolicy();

    void ActivatePermanentX2Damage() { x2Damage.Set(*damageMultiplier, true); }
    void DeactivatePermanentX2Damage() { x2Damage.Set(*damageMultiplier, false); }
    bool PermanentX2DamageActivated() const { return x2Damage.activated; }

    void ActivatePermanentX2Gold() { x2Gold.Set(*goldMultiplier, true); }
    void DeactivatePermanentX2Gold() { x2Gold.Set(*goldMultiplier, false); }
    bool PermanentX2GoldActivated() const { return x2Gold.activated; }

    void ActivatePermanentX2LuckyBox() { x2LuckyBox.Set(*randomCardChance, true); }
    void DeactivatePermanentX2LuckyBox() { x2LuckyBox.Set(*randomCardChance, false); }
    bool PermanentX2LuckyBoxActivated() const { return x2LuckyBox.activated; }

private:
    // A factor of 2 that is an input of its formula at most once.
    struct Doubling {
        explicit Doubling(std::string name);
        void Set(AbstractEvaluator& formula, bool active);

        ParameterPtr factor;
        bool activated = false;
    };

    std::vector<AutoBindAttribute> Properties();

    FormulaGraph graph;
    Doubling x2Damage{"Permanant X2 Damage"};
    Doubling x2Gold{"Permanant X2 Gold"};
    Doubling x2LuckyBox{"Permanant X2 Lucky Box"};

    EvaluatorPtr damageMultiplier;
    EvaluatorPtr totalDamage;
    ParameterPtr cardDurationBase;
    EvaluatorPtr cardDuration;
    EvaluatorPtr goldMultiplier;
    ParameterPtr randomCardChanceBase;
    EvaluatorPtr randomCardChance;
    EvaluatorPtr criticalChance;
    ParameterPtr policy;
};
