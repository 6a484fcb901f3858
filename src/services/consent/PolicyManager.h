#pragma once

#include <vector>

#include "platform/objects/Component.h"

class PolicyController;
class PolicyFrame;

// Holds the consent frames in order, and decides with which of them the screens open.
class PolicyManager : public Component {
public:
    std::vector<Ref<PolicyFrame>> frames;
    Ref<PolicyController> controller;
    int restrictedIndex = 4;          // of the warning; the switches stand just before it
    bool FrameShownFromGame = false;  // the player came to the switches by another way than the first frames

    void OnStart();
    void ShowOptOut();
    void SetToRestrictedState();
    void SetupToStart();

    void SetupManagerToFrames();
    void HideAllFrame();

    void SetCompletePolicy() const;
    void SetPolicyController(PolicyController& value);

private:
    PolicyFrame& Only(int index);
};
