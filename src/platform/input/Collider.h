#pragma once

#include <optional>
#include <vector>

#include "platform/objects/Component.h"

// A shape in the world that casts and the pointer can hit while it is running. Its layer is its object's.
class Collider : public Component {
public:
    // The running ones, oldest first.
    static const std::vector<Collider*>& All();

    bool OnLayers(uint32_t mask) const { return mask >> Owner().Layer() & 1; }

    // All in world space. `direction` has length 1, and a ray that starts inside the shape meets it at 0.
    virtual Rect Bounds() const = 0;
    virtual bool Contains(float2 point) const = 0;
    virtual std::optional<float> DistanceAlong(float2 origin, float2 direction) const = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
};
