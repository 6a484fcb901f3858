/*
 * Opens the consent screens by raising their canvas and camera and then letting the manager choose
 * a frame; closing goes the other way, frames first. Accepting everything closes the screens,
 * stores the answers and only then announces the change, so listeners find the new settings.
 */
#include "services/consent/PolicyController.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventName.h"
#include "foundation/storage/Settings.h"
#include "game/startup/Globals.h"
#include "platform/input/Input.h"
#include "services/consent/PolicyManager.h"

using Kestrom::Settings;

void PolicyController::CheckShowPolicy() {
    if (Globals::ShouldCheckPolicy()) Show();
}

void PolicyController::Show() {
    Raise();
    manager->OnStart();
}

void PolicyController::ShowOptOut() {
    Raise();
    manager->ShowOptOut();
}

void PolicyController::Hide() {
    // A frame left on would report itself shown the next time the canvas comes up.
    manager->HideAllFrame();
    cameraPolicy->SetActive(false);
    canvasPolicy->SetActive(false);
}

void PolicyController::SetCompletePolicy() {
    Hide();
    Settings::SetPolicyAnalyticsRestricted(false);
    Settings::SetPolicyAdsRestricted(false);
    Settings::SetPolicyChecked(true);
    EventDispatcher::Instance().Dispatch(EventName::GDPR_CHANGED);
}

void PolicyController::Awake() {
    if (Globals::iPhoneX()) {
        // The swap has to come before the first Raise, as everything after it works through
        // manager alone.
        manager->Owner().SetActive(false);
        manager = policyIphoneX;
        manager->Owner().SetActive(true);
    }
    Instance = this;
}

void PolicyController::Raise() {
    cameraPolicy->SetActive(true);
    canvasPolicy->SetActive(true);
    Input::Capture(*canvasPolicy);
    // The manager needs this link before it opens, since its OnStart may call Hide on the
    // controller.
    manager->SetPolicyController(*this);
}
