/*
 * Shows an amount of gold and holds it in goldBonus until Dismiss pays it out.
 */
#include "economy/boxes/CollectGoldPopup.h"

#include "foundation/storage/Settings.h"
#include "platform/ui/Text.h"

void CollectGoldPopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    LoadData(std::any_cast<SecuredDouble>(data));
}

void CollectGoldPopup::Dismiss(bool animated) {
    // Emptied as it is paid, so that a second Dismiss, as after a pause, adds nothing.
    Kestrom::Settings::AddCoins(std::exchange(goldBonus, {}), false);
    MonoFrame::Dismiss(animated);
}

void CollectGoldPopup::LoadData(SecuredDouble gold) {
    coin->SetText(gold.FormattedString());
    goldBonus = gold;
}

void CollectGoldPopup::OnPauseGame(bool paused) {
    if (paused) Dismiss(false);
}
