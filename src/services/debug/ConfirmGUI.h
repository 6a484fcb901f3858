#pragma once

#include <string>

#include "foundation/events/CallBack.h"
#include "platform/objects/Component.h"

// A bare yes-or-no window over the whole screen, for a tool that has a question. It needs no builder and no art, and
// is measured in screen pixels.
class ConfirmGUI : public Component {
public:
    static ConfirmGUI& instance();  // made on first use

    void UpdateUI(std::string newStatus, ActionMethod yes, ActionMethod no);
    bool Active() const { return window.Get(); }

    // Neither closes the window; its buttons do.
    void Confirm() const { actionYes(); }
    void NonConfirm() const { actionNo(); }

private:
    void BuildWindow();
    void AddButton(Object& sheet, const std::string& caption, int y, void (ConfirmGUI::*answer)() const);
    void Close();

    static inline Ref<ConfirmGUI> current;

    std::string status;
    ActionMethod actionYes;
    ActionMethod actionNo;
    Ref<Object> window;
};
