#pragma once

#include <optional>

#include "platform/objects/Component.h"

// Writes a running average of the frame rate into its object's Text.
class FPSAVR : public Component {
private:
    void Update() override;

    std::optional<float> average;
};
