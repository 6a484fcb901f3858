#pragma once

#include "platform/objects/Component.h"

class Text;

// A developers' panel that shows the consent factor of the formulas, and flips it without touching the stored answers.
class PolicySimulator : public Component {
public:
    Ref<Text> policyOnOff;
    Ref<Text> adsAvailable;

    void ChangePolicy() const;  // leaves the texts as they are
    void OnPolicyChanged() const;
    void CheckAds() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
