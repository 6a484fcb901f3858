/*
 * Brings up the services that live as long as the process and passes pauses and resumes to the
 * analytics, using one flag to pair them.
 */
#include "game/startup/KeepAlive.h"

#include "foundation/util/Logger.h"
#include "platform/sdk/SocialSdk.h"
#include "services/ads/Mediation.h"
#include "services/analytics/Analytics.h"
#include "services/device/Utils.h"

void KeepAlive::Awake() {
    // The duplicate returns before any service is started a second time.
    if (instance) return Owner().DestroyNow();
    instance = this;
    Owner().KeepAcrossLoads();

    Mediation::Initialize();
    Utils::RegisterNotifications();
    Utils::ClearAppBadge();
    Analytics::Initialize();

    if (SocialSdk::Current().IsInitialized()) return Logger::Error("The social SDK is initialized already");
    SocialSdk::Current().Initialize([] { SocialSdk::Current().ActivateApp(); });
}

// Closing a minimised window pauses a second time, with no play in between.
void KeepAlive::OnPause() {
    // The exchange reads and clears the flag in one step, so only the first pause after a resume
    // is reported.
    if (std::exchange(playing, false)) Analytics::OnApplicationPause();
}

void KeepAlive::OnResume() {
    playing = true;
    Analytics::OnApplicationResume();
}
