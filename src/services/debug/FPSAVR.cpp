/*
 * Blends each frame's rate into a moving average and shows it rounded.
 */
#include "services/debug/FPSAVR.h"

#include "platform/serialization/NumberText.h"
#include "platform/ui/Text.h"
#include "services/debug/FPS.h"

void FPSAVR::Update() {
    constexpr float NEWEST_WEIGHT = 0.1f;
    // The first frame starts from its own reading, not from zero.
    const float before = average.value_or(FPS::Reading());
    // An average of 60 and a reading of 30 give 57.
    average = before + (FPS::Reading() - before) * NEWEST_WEIGHT;
    Owner().Get<Text>()->SetText(NumberText(*average, "F0"));
}
