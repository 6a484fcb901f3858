/*
 * Turns the state of a cooldown into the fill amount of one image.
 */
#pragma once

#include "platform/objects/Component.h"
#include "platform/ui/Image.h"

// The fill of the card generator's button.
class CooldownProgress : public Component {
public:
    Ref<Image> progress;

    void SetProgressAmount(float amount) { progress->SetFillAmount(amount); }
    // The share is turned round, so the fill shrinks as percent grows: 0.25 gives a fill of 0.75.
    void UpdateProgress(float percent) { SetProgressAmount(1 - percent); }
    void OnFullState() { SetProgressAmount(1); }
};
