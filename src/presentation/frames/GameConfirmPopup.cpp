/*
 * Fills in a question and runs the action of the chosen answer.
 */
#include "presentation/frames/GameConfirmPopup.h"

#include "platform/ui/Text.h"

void GameConfirmPopup::UpdateUI(std::string_view header, std::string_view status, Action yes, Action no) {
    headerText->SetText(header);
    statusText->SetText(status);
    if (yes) actionYes = std::move(yes);
    if (no) actionNo = std::move(no);
}

void GameConfirmPopup::Confirm() {
    // Without a yes action the answer is ignored and the popup stays open.
    if (!actionYes) return;
    OnCloseButtonClicked();
    actionYes();
}

void GameConfirmPopup::NonConfirm() {
    OnCloseButtonClicked();
    actionNo();
}
