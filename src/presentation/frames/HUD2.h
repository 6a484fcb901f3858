#pragma once

#include "foundation/events/CallBack.h"
#include "presentation/frames/HUD.h"

class RatePopup;

// The popups of a smaller screen, which only ever asks for a rating and waits its turn to do so.
class HUD2 : public HUD {
public:
    static inline Ref<HUD2> instance;

    static const TypeInfo& Type();
    const TypeInfo& GetType() const override { return Type(); }

    Ref<RatePopup> ratePopup;

    // Both wait until no popup is open.
    void ShowRatePopup();
    Routine WaitForNonePopup(CallBack callBack);

private:
    void OnAwake() override { instance = this; }
};
