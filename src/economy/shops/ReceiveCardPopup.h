#pragma once

#include "presentation/frames/MonoFrame.h"

class Text;

// Names the card that a video in the card shop has earned. It is shown with that name, as a std::string.
class ReceiveCardPopup : public MonoFrame {
public:
    Ref<Text> status;

    void Show(const std::any& data, bool animated) override;
};
