#pragma once

#include "services/ads/EditorAd.h"

// The mock rewarded video. Until its time is up, the button that interrupts it covers the one that finishes it.
class EditorIncentivizedAd : public EditorAd {
public:
    Ref<Object> interrupt;

    void Show(Action onComplete, Action onNotComplete) {
        complete = std::move(onComplete);
        notComplete = std::move(onNotComplete);
        interrupt->SetActive(true);
        Begin();
    }

    void OnClickFinish() { End(complete); }
    void OnClickInterrupt() { End(notComplete); }

private:
    void OnTimeUp() override { interrupt->SetActive(false); }

    Action complete;
    Action notComplete;
};
