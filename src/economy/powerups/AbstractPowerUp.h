#pragma once

#include <string>

#include "foundation/storage/IDataPersistent.h"
#include "foundation/storage/SecuredDouble.h"
#include "foundation/storage/SecuredLong.h"
#include "platform/objects/Event.h"
#include "presentation/localization/KeySelector.h"

struct Sprite;

// A boost that the player starts with gems or with a video: its tuning, its texts and the rules of switching it on.
class AbstractPowerUp : public IDataPersistent, public Tracked {
public:
    struct PersistentData : AbstractPersistentData {
        SecuredInt own;  // always 0, but part of the saved form
    };

    const Sprite* const icon;
    const std::string id;
    const KeySelector nameKey;
    const KeySelector descriptionKey;
    const SecuredDouble factor;
    const std::string figure;  // the animated icon

    Event<AbstractPowerUp&> OnActivatedEvent;

    // Refuses, with an error in the log, when it may not start or already runs.
    bool Activate();
    bool ActivateInternal();  // without those tests

    virtual bool Enable() const { return true; }
    virtual bool CanActivate() const { return true; }

    // In gems. Purchase gives 0 for one that is not enabled, and charges nothing either way.
    virtual SecuredLong Price() const { return price; }
    SecuredLong Purchase() const;

    const std::string& Name() const { return nameKey.Text(); }
    virtual const std::string& Description() const { return descriptionKey.Text(); }

    // The strength that the player really gets, under the ad-consent policy; then as "X2", as "2x", and within the name
    // and the description.
    virtual SecuredDouble PenaltyFactor() const;
    std::string PenaltyFactorStringPrefixX() const { return "X" + PenaltyFactor().ToString(); }
    std::string PenaltyFactorStringSuffixX() const { return PenaltyFactor().ToString() + "x"; }
    std::string PenaltyName() const;
    std::string PenaltyDescription() const;

    std::string Key() const override { return id; }

protected:
    explicit AbstractPowerUp(const DataValue& data);

private:
    virtual bool IsRunning() const = 0;
    virtual void Run() = 0;

    SecuredLong price;
};
