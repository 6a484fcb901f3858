/*
 * Reports completion after two seconds on the Executor, with nothing to set up.
 */
#include "services/ads/DummyMediation.h"

#include "foundation/util/Executor.h"

void DummyMediation::Initialize(Action completion) {
    constexpr float START_UP_SECONDS = 2;
    Executor::Delay(START_UP_SECONDS, std::move(completion));
}
