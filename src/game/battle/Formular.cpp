/*
 * Declares the formula nodes with their starting values and hands out one shared registry of them.
 * The constructor builds the graph from the declarations and binds the member pointers to its
 * nodes by name, so a formula has to appear in both lists to get an accessor. The doublings and
 * the policy act on these same nodes, by adding a parameter or setting a value.
 */
#include "game/battle/Formular.h"

#include <optional>

#include "foundation/formula/Parameter.h"
#include "game/startup/Constants.h"

namespace {

constexpr const char* POLICY = "Policy";

std::vector<NodeAttribute> Declarations() {
    return {
        ProductAttribute(Constants::DamageMultiplier),
        ProductAttribute(Constants::TotalDamage, {Constants::DamageMultiplier}),
        ParameterAttribute(Constants::CardDurationBase, 0),
        ProductAttribute(Constants::CardDuration, {Constants::CardDurationBase}),
        ProductAttribute(Constants::GoldMultiplier),
        ParameterAttribute(Constants::RandomCardChanceBase, 0),
        ProductAttribute(Constants::RandomCardChance, {Constants::RandomCardChanceBase}),
        OneSumAttribute(Constants::CriticalChance, Formular::BaseCriticalChanceValue),
        ParameterAttribute(POLICY, 1),
    };
}

}  // namespace

// Built on first use. ReleaseInstance destroys the registry, so a reference kept from before it
// dangles, and the next call builds a new one without the parameters added since.
Formular& Formular::Instance() {
    auto& instance = EngineState<std::optional<Formular>>();
    return instance ? *instance : instance.emplace();
}

void Formular::ReleaseInstance() {
    EngineState<std::optional<Formular>>().reset();
}

Formular::Formular() : graph(Declarations()) {
    Constants::ValidateProperties();
    for (const AutoBindAttribute& property : Properties()) graph.Bind(property);
}

std::vector<std::string> Formular::ParameterProperties() {
    std::vector<std::string> names;
    for (const AutoBindAttribute& property : Instance().Properties()) names.push_back(property.Name);
    return names;
}

void Formular::RestrictPolicy() {
    policy->SetValue(Constants::PolicyRestrictedPenalty);
}

void Formular::UnrestrictPolicy() {
    policy->SetValue(1);
}

std::vector<AutoBindAttribute> Formular::Properties() {
    return {
        {Constants::DamageMultiplier, damageMultiplier},
        {Constants::TotalDamage, totalDamage},
        {Constants::CardDurationBase, cardDurationBase},
        {Constants::CardDuration, cardDuration},
        {Constants::GoldMultiplier, goldMultiplier},
        {Constants::RandomCardChanceBase, randomCardChanceBase},
        {Constants::RandomCardChance, randomCardChance},
        {Constants::CriticalChance, criticalChance},
        {POLICY, policy},
    };
}

Formular::Doubling::Doubling(std::string name) : factor(std::make_shared<Parameter>(std::move(name), 2)) {}

void Formular::Doubling::Set(AbstractEvaluator& formula, bool active) {
    // Taking the factor out first keeps it a single input: activating twice still multiplies by 2,
    // not 4.
    formula.RemoveParameter(factor);
    if (active) formula.AddParameter(factor);
    activated = active;
}
