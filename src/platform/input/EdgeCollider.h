#pragma once

#include "platform/input/Collider.h"

// A chain of thin walls from each point to the next. It has no inside, even when the chain is closed.
class EdgeCollider : public Collider {
public:
    explicit EdgeCollider(std::vector<float2> points = {}) : points(std::move(points)) {}

    std::vector<float2> points;  // in the object's space

    Rect Bounds() const override;
    bool Contains(float2) const override { return false; }
    std::optional<float> DistanceAlong(float2 origin, float2 direction) const override;
};
