#pragma once

#include "platform/objects/Component.h"

class PolicyManager;

// Shows and hides the consent screens, which stand over the whole game on a canvas and a camera of their own.
class PolicyController : public Component {
public:
    static inline Ref<PolicyController> Instance;

    Ref<Object> cameraPolicy;
    Ref<Object> canvasPolicy;
    Ref<PolicyManager> manager;
    Ref<PolicyManager> policyIphoneX;  // takes the manager's place on a screen with a notch

    // Both show the screens only where consent applies.
    void CheckShowPolicy();
    void OnMopubInitialized() { CheckShowPolicy(); }

    void Show();        // with whatever is still to be asked
    void ShowOptOut();  // at the switches
    void Hide();

    // The player allows everything.
    void SetCompletePolicy();

private:
    void Awake() override;
    void Start() override { CheckShowPolicy(); }
    void Raise();
};
