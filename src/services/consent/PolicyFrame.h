#pragma once

#include <string_view>

#include "platform/objects/Component.h"

class PolicyManager;

// One of the consent screens, linked to those before and after it. It reports its showing and the player's answers to
// the analytics.
class PolicyFrame : public Component {
public:
    Ref<PolicyFrame> nextFrame;
    Ref<PolicyFrame> backFrame;
    int frameIndex = 0;  // its number in the events' names

    virtual void Next();
    virtual void Back();
    virtual void Show() { Owner().SetActive(true); }
    virtual void Hide() { Owner().SetActive(false); }

    // The player allows everything.
    void CompletePolicy();
    void SetPolicyManager(PolicyManager& manager);

protected:
    void Report(std::string_view what) const;

    Ref<PolicyManager> policyManager;

private:
    void OnEnable() override { Report("SHOW"); }
};
