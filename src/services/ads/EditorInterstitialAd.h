#pragma once

#include "services/ads/EditorAd.h"

// The mock interstitial, which ends by its button or when its time is up.
class EditorInterstitialAd : public EditorAd {
public:
    void Show(Action callback) {
        onComplete = std::move(callback);
        Begin();
    }

    void OnClickFinish() { End(onComplete); }

private:
    void OnTimeUp() override { OnClickFinish(); }

    Action onComplete;
};
