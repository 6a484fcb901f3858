#pragma once

#include <string_view>

#include "presentation/frames/MonoFrame.h"

class Text;

// A question with a yes and a no. Either answer closes the popup before its action runs.
class GameConfirmPopup : public MonoFrame {
public:
    Ref<Text> headerText;
    Ref<Text> statusText;

    // An empty action leaves the one given before in place.
    void UpdateUI(std::string_view header, std::string_view status, Action yes, Action no);
    void Confirm();
    void NonConfirm();

private:
    Action actionYes;
    Action actionNo;
};
