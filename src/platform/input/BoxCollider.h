#pragma once

#include "platform/input/Collider.h"

// A solid rectangle that moves, turns and scales with its object.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(float2 size = float2(1), float2 offset = {}) : size(size), offset(offset) {}

    float2 size;
    float2 offset;  // of the centre

    Rect Bounds() const override;
    bool Contains(float2 point) const override;
    std::optional<float> DistanceAlong(float2 origin, float2 direction) const override;

private:
    Rect Box() const { return Rect::Around(offset, size); }
};
