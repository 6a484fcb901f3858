/*
 * Mirrors SystemMessages on the screen: both Follow methods run once at the start and again on
 * each change, reading the current state anew. A dialog is built from the template each time,
 * while the toast is one object shown or hidden.
 */
#include "scene/system/MessageScreen.h"

#include "platform/device/SystemMessages.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

void MessageScreen::Awake() {
    SystemMessages::Instance().ToastChanged += {this, &MessageScreen::FollowToast};
    SystemMessages::Instance().DialogChanged += {this, &MessageScreen::FollowDialog};
    FollowToast();
    FollowDialog();
}

void MessageScreen::Update() {
    if (dialog && Input::Raw().back) SystemMessages::Instance().CloseDialog();
}

void MessageScreen::FollowToast() const {
    const std::string& text = SystemMessages::Instance().Toast();
    toast->SetActive(!text.empty());
    toastText->SetText(text);
}

void MessageScreen::FollowDialog() {
    // Goes first, so that a new dialog replaces the old one and a closed one just disappears.
    if (dialog) dialog->DestroyNow();
    if (!SystemMessages::Instance().CurrentDialog()) return;
    dialog = dialogTemplate.Instantiate(&Owner());
    dialog->SetSiblingIndex(0);  // under the toast
    Input::Capture(*dialog);
}
