/*
 * Builds the question whether to quit, with fixed texts, and hands it to AddPopup; cancelling goes
 * to the common close handler of MonoFrame, and agreeing to the popup's own.
 */
#include "scene/popups/QuitPopup.h"

#include "game/startup/QuitGamePopup.h"
#include "scene/kit/PopupBuilder.h"

namespace {

void BuildQuitGamePopup(PopupBuilder<QuitGamePopup> popup) {
    popup.Title("LABEL.QUIT");
    popup.Paragraph("LABEL.SAVE_AND_EXIT");
    const auto buttons = popup.Buttons();
    buttons.Button(Tone::Danger, "BT.CANCEL").Calls(&MonoFrame::OnCloseButtonClicked, "OnCloseButtonClicked");
    buttons.Button(Tone::Confirm, "BT.YES").Calls(&QuitGamePopup::OnQuitButtonClicked, "OnQuitButtonClicked");
}

}  // namespace

void AddQuitPopup(Object& hud) {
    AddPopup(hud, &BuildQuitGamePopup);
}
