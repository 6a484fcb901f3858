/*
 * Holds the rating popup back with a routine that looks at the stack once a frame and shows it
 * when the stack is empty.
 */
#include "presentation/frames/HUD2.h"

#include "platform/reflection/TypeInfo.h"
#include "services/device/RatePopup.h"

const TypeInfo& HUD2::Type() {
    static const TypeInfo type(typeid(HUD2), {AutoAssign("ratePopup", &HUD2::ratePopup)});
    return type;
}

void HUD2::ShowRatePopup() {
    StartRoutine(WaitForNonePopup([this] { Show(*ratePopup, true, {}, false, false); }));
}

Routine HUD2::WaitForNonePopup(CallBack callBack) {
    while (Current()) co_await NextFrame();
    callBack();
}
