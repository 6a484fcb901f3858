#pragma once

#include "platform/objects/Component.h"

class Text;

// The HUD button of hold tapping, a short booster during which holding the generator's button taps it. The booster is
// one stored flag, which this button switches on the bus's word; its timer and the taps belong to TapTap.
class HoldTapping : public Component {
public:
    Ref<Text> holdEnableText;

    void OnHoldTapClicked() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnHoldTappingStateChanged(bool on) const;
    void UpdateHoldText() const;
};
