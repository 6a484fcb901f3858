/*
 * Puts the card's name into the message before the frame is shown.
 */
#include "economy/shops/ReceiveCardPopup.h"

#include "platform/ui/Text.h"
#include "presentation/localization/Localizer.h"

void ReceiveCardPopup::Show(const std::any& data, bool animated) {
    // Throws std::bad_any_cast unless `data` holds a std::string; a plain literal does not count.
    status->SetText(Localizer::GetString("MORE.RECEIVE_CARD_DES", std::any_cast<const std::string&>(data)));
    MonoFrame::Show(data, animated);
}
