/*
 * Shows the first two pieces of the caller's string. With fewer than two, both texts stay as they
 * were, and further pieces are dropped.
 */
#include "services/device/ThankyouPopup.h"

#include "platform/ui/Text.h"
#include "presentation/effects/ControlShadowText.h"
#include "presentation/localization/Wording.h"

void ThankyouPopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    const auto pieces = Wording::Split(std::any_cast<const std::string&>(data), '_');
    if (pieces.size() >= 2) {
        title->SetText(pieces[0]);
        desciption->SetText(pieces[1]);
    }
}
