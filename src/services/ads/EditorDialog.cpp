/*
 * Fills the dialog and turns it on or off together with its backdrop; opening it also captures the
 * input.
 */
#include "services/ads/EditorDialog.h"

#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void EditorDialog::Show(std::string_view titleText, std::string_view messageText, std::string_view okText,
                        std::string_view cancelText, std::string_view moreText) const {
    SetShown(true);
    Input::Capture(*dialog);
    title->SetText(titleText);
    message->SetText(messageText);
    ok->SetText(okText);
    cancel->SetText(cancelText);
    more->SetText(moreText);
    // The text's parent is its button. Setting it on every call brings back a button that an
    // earlier call had hidden.
    cancel->Owner().Parent()->SetActive(!cancelText.empty());
    more->Owner().Parent()->SetActive(!moreText.empty());
}

void EditorDialog::SetShown(bool shown) const {
    dialog->SetActive(shown);
    image->SetEnabled(shown);
}
