#pragma once

#include "services/consent/PolicyFrame.h"

class Image;
struct Sprite;

// The two switches, for analytics and for personalised ads. Nothing is stored until the player accepts them.
class AdjustDataFrame : public PolicyFrame {
public:
    Ref<Image> analyticsIcon;
    Ref<Image> advertisIcon;
    const Sprite* onIcon = nullptr;
    const Sprite* offIcon = nullptr;
    Ref<PolicyFrame> backOn2ndTime;  // where Back leads after an opt-out, while something is refused

    void Show() override;
    void Back() override;

    void ChangeAnalyticsState() { Flip(enableAnalytic, *analyticsIcon); }
    void ChangeAdvertisState() { Flip(enableAdvertis, *advertisIcon); }
    void Accept();

private:
    void Flip(bool& enable, Image& image) const;
    void UpdateUIButton(Image& image, bool enable) const;

    bool enableAnalytic = true;
    bool enableAdvertis = true;
};
