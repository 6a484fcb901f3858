#pragma once

#include "presentation/frames/MonoFrame.h"

class ControlShadowText;
class Text;

// Thanks the player. Its title and text come from the caller, as one std::string joined by "_".
class ThankyouPopup : public MonoFrame {
public:
    Ref<ControlShadowText> title;
    Ref<Text> desciption;

    void Show(const std::any& data, bool animated) override;
    void HidePopup() { Dismiss(false); }
};
