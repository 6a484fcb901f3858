/*
 * Declares a popup whose heading and message are set through a separate call to UpdateUI.
 */
#pragma once

#include <string_view>

#include "presentation/frames/MonoFrame.h"

class Text;

// One message under a heading.
class NotificationPopup : public MonoFrame {
public:
    Ref<Text> headerText;
    Ref<Text> statusText;

    void UpdateUI(std::string_view header, std::string_view status);
};
