#pragma once

#include "platform/objects/Component.h"

// Writes the frame rate of the moment into its object's Text.
class FPS : public Component {
public:
    float rate = 1.0f / 30;  // game seconds between readings

    // By the length of this frame; 60 when it has none.
    static float Reading();

private:
    void OnEnable() override { display = StartRoutine(Display()); }
    void OnDisable() override { display.Stop(); }
    Routine Display();

    RoutineHandle display;
};
