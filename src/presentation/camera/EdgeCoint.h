#pragma once

#include "platform/objects/Component.h"

class Camera;

// Keeps the walls that coins bounce off at the sides of the screen. The edge collider on its object is a closed frame
// of five points: two on the left, two on the right, and the first again.
class EdgeCoint : public Component {
public:
    Ref<Camera> coinCamera;

private:
    void OnEnable() override;
    void OnDisable() override;

    void FitWidth();
};
