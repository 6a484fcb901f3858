#include "services/ads/SponsorAdsPopup.h"

#include "foundation/util/Executor.h"
#include "game/startup/GameConfig.h"
#include "services/ads/IMediation.h"

namespace {

void SubscribeOnce(AdEvent<>& event, const AdEvent<>::List::Handler& handler) {
    event -= handler;
    event += handler;
}

}  // namespace

void SponsorAdsPopup::Show(const std::any& data, bool animated) {
    MonoFrame::Show(data, animated);
    Executor::Delay(GameConfig::Instance().timeDelayShowAd, {this, &SponsorAdsPopup::TriggerInterstitial});
}

void SponsorAdsPopup::TriggerInterstitial() {
    // The player may have closed the popup and started a video meanwhile.
    if (Mediation::IsAdShowing()) return;
    Mediation::TriggerInterstitialEvent(nullptr);

    // The adapter reports in a later frame.
    IMediation& adapter = *Mediation::MainMediation();
    SubscribeOnce(adapter.OnInterstitialDisplayedEvent, {this, &SponsorAdsPopup::OnInterstitialDisplay});
    SubscribeOnce(adapter.OnInterstitialDismissedEvent, {this, &SponsorAdsPopup::OnInterstitialDismiss});
}
