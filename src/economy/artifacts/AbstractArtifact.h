#pragma once

#include <string>

#include "economy/artifacts/ArtifactUpgrader.h"
#include "foundation/formula/AbstractEvaluator.h"
#include "presentation/localization/KeySelector.h"

struct Sprite;

// A lasting boost bought with relics. From its unlocking on it is one input of a game-wide formula, and that input
// follows its level.
class AbstractArtifact : public IDataPersistent, public Tracked {
public:
    struct PersistentData : AbstractPersistentData {
        static const RecordTable& Table();

        bool unlocked = false;
        int64_t unlockedTime = 0;
        Upgrader::PersistentData upgraderData;
    };

    const std::string id;
    const KeySelector nameKey;
    const KeySelector descriptionKey;
    const KeySelector benefitStringKey;
    const Sprite* const icon;
    const Sprite* const backgroundIcon;
    const Sprite* const lockIcon;
    const std::string effect;          // the figure of the unlocked artifact
    const std::string effectBlend;     // the figure played over it at an upgrade; may be empty
    const SecuredDouble benefitBonus;  // for each level
    ArtifactUpgrader upgrader;

    const std::string& Name() const { return nameKey.Text(); }
    const std::string& Description() const { return descriptionKey.Text(); }
    const std::string& BenefitString() const { return benefitStringKey.Text(); }  // "{X}" is a percentage
    static std::string BenefitFormat(SecuredDouble value) { return (value * 100).ToString(); }

    bool Unlocked() const { return unlocked; }
    int64_t UnlockedTime() const { return unlockedTime; }  // ticks; 0 while locked
    bool Activated() const { return activated; }

    // Each logs an error and does nothing when the artifact is not in the state for it. Unlock also activates.
    void Unlock();
    void Activate();
    void Deactivate();

    // Locked and at level 0 again; one that was active stays in its formula.
    void Reset();

    // Once, when the asset is loaded.
    void Wakeup();

    std::string Key() const override { return id; }
    StoredValue GetPersistentData() const override;
    void BindPersistentData(const StoredValue& record) override;  // does not activate

protected:
    AbstractArtifact(const DataValue& data, std::string parameterName);

    SecuredDouble Benefit() const { return upgrader.CurrentLevel() * benefitBonus; }

    // Sets the parameter from the level. This form is for an input of a product.
    virtual void OnUpgraded(Upgrader&) { parameter->SetValue(1 + Benefit()); }

    const ParameterPtr parameter;

private:
    virtual AbstractEvaluator& Formula() const = 0;

    bool unlocked = false;
    int64_t unlockedTime = 0;
    bool activated = false;
};
