#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/objects/Event.h"

// The toasts and dialogs that a phone would draw over the game. On the desktop the window shows them, and this is
// their model.
class SystemMessages : public Tracked {
public:
    static constexpr float TOAST_SECONDS = 4;

    struct Button {
        std::string label;
        Action onPressed;
    };

    struct Dialog {
        std::string title;
        std::string message;
        std::vector<Button> buttons;
    };

    static SystemMessages& Instance();

    SystemMessages();

    // A new toast replaces the one on screen. It is empty while there is none.
    void ShowToast(std::string text);
    const std::string& Toast() const { return toast; }
    Event<> ToastChanged;

    // Dialogs wait their turn. Buttons without a label are left out, and a dialog left with none gets "OK".
    void ShowDialog(Dialog dialog);
    const Dialog* CurrentDialog() const { return dialogs.empty() ? nullptr : &dialogs.front(); }
    void Press(size_t button);
    void CloseDialog();
    Event<> DialogChanged;

private:
    void ExpireToast();

    std::string toast;
    double toastEndsAt = 0;
    std::deque<Dialog> dialogs;
};
