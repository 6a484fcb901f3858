#pragma once

#include <string>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

struct MySortingLayerName {
    std::string name = "Default";
};

// Sorts a renderer by the height of this object, so that what stands lower draws in front.
class ISOMetricSorting : public Component {
public:
    static constexpr float maxOrder = 32700;

    MySortingLayerName sortingLayerName;
    Ref<Renderer> target;

private:
    void Update() override {
        if (!target) return;
        const float steps = Owner().Position().y / (Camera::Main()->orthographicSize / maxOrder);
        target->SetSorting(sortingLayerName.name, -int(std::clamp(std::nearbyint(steps), -maxOrder, maxOrder)));
    }
};
