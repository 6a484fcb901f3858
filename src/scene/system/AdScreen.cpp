/*
 * Shows and hides the ad's screen as PlaceholderAds reports, and keeps its countdown current.
 * Follow runs at the start and on each change. Update counts down while the ad shows and, once it
 * has ended, calls Follow every frame until Mediation reports no ad either. That polling needs
 * this component on an object other than screen, which gets deactivated.
 */
#include "scene/system/AdScreen.h"

#include "platform/input/Input.h"
#include "platform/sdk/PlaceholderAds.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/localization/Localizer.h"
#include "services/ads/Mediation.h"

void AdScreen::Awake() {
    PlaceholderAds::Instance().ShowingChanged += {this, &AdScreen::Follow};
    Follow();
}

void AdScreen::Update() {
    if (!screen->ActiveSelf()) return;
    if (!PlaceholderAds::Instance().Showing()) return Follow();
    ShowCountdown();
    if (Input::Raw().back) PlaceholderAds::Instance().Close();
}

void AdScreen::Follow() {
    if (!PlaceholderAds::Instance().Showing()) {
        // The game hears of the end a few frames later. A tap before that could take a reward that the video then
        // pays again.
        if (!Mediation::IsAdShowing()) screen->SetActive(false);
        return;
    }
    screen->SetActive(true);
    Input::Capture(*screen);
    // No countdown shows -1, so the text is written even if this ad starts at the number the last
    // one ended on.
    shownSeconds = -1;
    ShowCountdown();
}

void AdScreen::ShowCountdown() {
    const PlaceholderAds& ads = PlaceholderAds::Instance();
    const bool rewarded = ads.ShowingKind() == AdSdk::Kind::Rewarded;
    const float length = rewarded ? PlaceholderAds::REWARDED_SECONDS : PlaceholderAds::INTERSTITIAL_SECONDS;
    progress->SetFillAmount(1 - ads.SecondsLeft() / length);

    // Rounds up, so 4.2 seconds left reads 5 and 0 comes only when the time is over. The text is
    // set only when this number changes.
    const int seconds = int(std::ceil(ads.SecondsLeft()));
    if (std::exchange(shownSeconds, seconds) == seconds) return;
    if (seconds > 0) {
        status->SetText(Localizer::GetString(rewarded ? "AD.REWARD_IN" : "AD.ENDS_IN", std::to_string(seconds)));
    } else {
        status->SetText(Localizer::GetString(rewarded ? "AD.REWARD_READY" : "AD.THANKS"));
    }
}
