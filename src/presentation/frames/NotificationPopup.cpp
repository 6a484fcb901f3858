/*
 * Puts the two strings given by the caller into the popup's two labels.
 */
#include "presentation/frames/NotificationPopup.h"

#include "platform/ui/Text.h"

void NotificationPopup::UpdateUI(std::string_view header, std::string_view status) {
    headerText->SetText(header);
    statusText->SetText(status);
}
