/*
 * Lets the player edit two consent answers as local switches and writes them to the settings on
 * Accept. Show loads the switches, the Change methods flip them, and Accept either goes on to the
 * next frame or completes the policy, depending on whether something is refused.
 */
#include "services/consent/AdjustDataFrame.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/Settings.h"
#include "platform/ui/Image.h"
#include "presentation/audio/SoundManager.h"
#include "services/consent/PolicyController.h"
#include "services/consent/PolicyManager.h"

using Kestrom::Settings;

void AdjustDataFrame::Show() {
    PolicyFrame::Show();
    // Until the policy has been checked, both switches start on, whatever restriction is stored.
    enableAnalytic = !Settings::PolicyChecked() || !Settings::PolicyAnalyticsRestricted();
    enableAdvertis = !Settings::PolicyChecked() || !Settings::PolicyAdsRestricted();
    UpdateUIButton(*analyticsIcon, enableAnalytic);
    UpdateUIButton(*advertisIcon, enableAdvertis);
}

void AdjustDataFrame::Back() {
    if (!policyManager->FrameShownFromGame) return PolicyFrame::Back();
    Hide();
    if (Settings::AnyPolicyRestricted()) {
        backOn2ndTime->Show();
    } else {
        policyManager->controller->Hide();
    }
}

void AdjustDataFrame::Accept() {
    Settings::SetPolicyAdsRestricted(!enableAdvertis);
    Settings::SetPolicyAnalyticsRestricted(!enableAnalytic);
    // This asks the settings, so both answers have to be stored before it. With ads on and
    // analytics off, the reports are DECLINE and then ACCEPT_ADS.
    if (Settings::AnyPolicyRestricted()) {
        Next();
        EventDispatcher::Instance().Dispatch(EventName::GDPR_CHANGED);
        Report("DECLINE");
    } else {
        // No dispatch is needed here, because the controller sends GDPR_CHANGED at the end of this
        // path.
        CompletePolicy();
    }
    if (enableAdvertis) Report("ACCEPT_ADS");
    if (enableAnalytic) Report("ACCEPT_ANALYTICS");
    Settings::SetPolicyChecked(true);
}

void AdjustDataFrame::Flip(bool& enable, Image& image) const {
    enable = !enable;
    UpdateUIButton(image, enable);
    SoundManager::instance->PlaySoundTap();
}

void AdjustDataFrame::UpdateUIButton(Image& image, bool enable) const {
    image.sprite = enable ? onIcon : offIcon;
}
