#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "presentation/frames/MonoFrame.h"

class Dropdown;
class Text;
class TextInput;

// The form in which the player writes to us: an address, a topic and a message. The player is thanked as soon as it is
// on its way, and told later if it did not arrive.
class SupportPopup : public MonoFrame {
public:
    Ref<TextInput> emailInput;
    Ref<TextInput> commentInput;
    Template dropdownTemplate;  // each showing makes its own list of topics
    Ref<Object> dropdownPlace;
    Ref<Object> errorPopup;
    Ref<Text> errorMessage;

    static bool IsEmail(const std::string& text);

    void Show(const std::any& data, bool animated) override;
    void Dismiss(bool animated) override;
    void Submit();
    void HideErrorPoup() { errorPopup->SetActive(false); }

private:
    void LateUpdate() override;

    // The key of the message for the first thing that is wrong; empty when the form can be sent.
    std::string_view FirstProblem() const;

    Ref<Dropdown> dropdown;
    std::string dropdownLabel;
    std::vector<std::string> issues;
};
