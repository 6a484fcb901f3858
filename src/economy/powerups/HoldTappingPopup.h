#pragma once

#include "presentation/frames/MonoFrame.h"

class Text;

// Sells the hold-tapping booster for gems or a video. It closes for the video, and comes back if that earned nothing.
class HoldTappingPopup : public MonoFrame {
public:
    Ref<Text> description;

    void OnSpendGemsClicked();
    void OnWatchVideoButtonClicked();

    static void StartEnableHoldTapping();

private:
    void OnEnable() override;
};
