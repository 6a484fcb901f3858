#pragma once

#include <string>

#include "presentation/frames/MonoFrame.h"

// Announces an interstitial, asks for it a moment later, and closes when it shows. Closing the popup early does not
// call the ad off; when none comes, the popup stays until the player closes it.
class SponsorAdsPopup : public MonoFrame {
public:
    void Show(const std::any& data, bool animated) override;

    void OnInterstitialDisplay(const std::string&) { Dismiss(false); }
    void OnInterstitialDismiss(const std::string&) { Dismiss(false); }

private:
    void TriggerInterstitial();
};
