/*
 * Holds one toast with its end time and a queue of dialogs whose front is the one on screen.
 * Whoever draws them reads the state when a change event is raised.
 */
#include "platform/device/SystemMessages.h"

#include "platform/objects/Engine.h"
#include "platform/objects/EngineState.h"
#include "platform/objects/Time.h"

SystemMessages& SystemMessages::Instance() {
    return EngineState<SystemMessages>();
}

SystemMessages::SystemMessages() {
    Engine::Current().FrameBegan += {this, &SystemMessages::ExpireToast};
}

void SystemMessages::ShowToast(std::string text) {
    toast = std::move(text);
    toastEndsAt = Time::RealNow() + TOAST_SECONDS;
    ToastChanged();
}

void SystemMessages::ShowDialog(Dialog dialog) {
    std::erase_if(dialog.buttons, [](const Button& button) { return button.label.empty(); });
    if (dialog.buttons.empty()) dialog.buttons.push_back({"OK"});
    dialogs.push_back(std::move(dialog));
    // A dialog that joins behind another changes nothing on screen; CloseDialog announces it when
    // its turn comes.
    if (dialogs.size() == 1) DialogChanged();
}

void SystemMessages::Press(size_t button) {
    if (dialogs.empty()) return;
    // Copied out, because closing destroys the dialog that owns it. An index out of range throws
    // here, with the dialog still open.
    const Action onPressed = dialogs.front().buttons.at(button).onPressed;
    CloseDialog();
    // Run after closing, so that a dialog opened by the action does not queue behind the one just
    // answered.
    onPressed();
}

void SystemMessages::CloseDialog() {
    if (dialogs.empty()) return;
    dialogs.pop_front();
    DialogChanged();
}

void SystemMessages::ExpireToast() {
    if (toast.empty() || Time::RealNow() < toastEndsAt) return;
    toast.clear();
    ToastChanged();
}
