/*
 * Splits its data into a title and a question, and starts the prestige on Submit.
 */
#include "economy/prestige/ConfirmPopup.h"

#include "game/startup/Globals.h"
#include "platform/ui/Text.h"
#include "presentation/localization/Wording.h"

void ConfirmPopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    const std::vector<std::string> pieces = Wording::Split(std::any_cast<const std::string&>(data), '_');
    // Data without a "_" leaves both texts as they were.
    if (pieces.size() < 2) return;
    title->SetText(pieces[0]);
    donut->SetText(pieces[1]);
}

void ConfirmPopup::Submit() {
    Dismiss(true);
    Globals::Prestige();
}
