/*
 * Splits the one string passed to Show at its underscores and hands the first three pieces to the
 * labels; with fewer than three, the labels keep their former text.
 */
#include "presentation/frames/NoticePopup.h"

#include "platform/ui/Text.h"
#include "presentation/localization/Wording.h"

void NoticePopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    UpdateUI(std::any_cast<const std::string&>(data));
}

void NoticePopup::UpdateUI(std::string_view info) {
    const std::vector<std::string> pieces = Wording::Split(info, '_');
    if (pieces.size() <= 2) return;
    title->SetText(pieces[0]);
    description->SetText(pieces[1]);
    button->SetText(pieces[2]);
}
