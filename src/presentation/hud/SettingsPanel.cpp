/*
 * Sizes the settings sheet by whether consent rules apply, and sends each button to another popup,
 * the consent form or an outside page. Show asks the mediation first, and ApplyGdpr then brings
 * the block and the sheet into line. The button handlers leave the panel itself open.
 */
#include "presentation/hud/SettingsPanel.h"

#include "game/startup/Constants.h"
#include "presentation/frames/HUD1.h"
#include "services/ads/Mediation.h"
#include "services/consent/PolicyController.h"
#include "services/device/StoreUtils.h"
#include "services/device/Utils.h"

namespace {

constexpr float HEIGHT = 764;
// The extra 108 units make room for the consent block.
constexpr float HEIGHT_WITH_CONSENT = 872;
constexpr float RAISE = 50;

}  // namespace

void SettingsPanel::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    // Asked at each opening, so a change made through ToggleGdpr lasts only until the next Show.
    ApplyGdpr(Mediation::GdprApplicable());
}

void SettingsPanel::ApplyGdpr(bool applicable) {
    gdpr->SetActive(applicable);
    solidZone->SetSize({solidZone->Size().x, applicable ? HEIGHT_WITH_CONSENT : HEIGHT});
    // The height above the anchor is set outright, not added, so repeated calls do not move the
    // sheet further; x is kept.
    solidZone->SetAnchoredPosition({solidZone->AnchoredPosition().x, RAISE});
}

void SettingsPanel::OnClick_LanguageBtn() {
    HUD1::instance->ShowLanguagePopup();
}

void SettingsPanel::OnClick_StatisticBtn() {
    HUD1::instance->ShowStatisticPopup();
}

void SettingsPanel::OnClick_SupportBtn() {
    HUD1::instance->ShowSupportPopup();
}

void SettingsPanel::OnClick_RateBtn() {
    HUD1::instance->ShowRatePopup();
}

void SettingsPanel::OnClick_GDPR() {
    PolicyController::Instance->ShowOptOut();
}

void SettingsPanel::OnClick_FacebookBtn() {
    Utils::OpenFacebook(Constants::FacebookAppId());
}

void SettingsPanel::OnClick_TwitterBtn() {
    Utils::OpenTwitter(Constants::TwitterUsername());
}

void SettingsPanel::OnClick_MoreGameBtn() {
    StoreUtils::OpenDeveloperStore(Constants::DEVELOPER_ID());
}
