/*
 * Tests points and rays against the box by carrying them into the object's own space, where its
 * sides are parallel to the axes however the object is turned.
 */
#include "platform/input/BoxCollider.h"

#include <limits>

Rect BoxCollider::Bounds() const {
    return Owner().ToWorld().Bounds(Box());
}

bool BoxCollider::Contains(float2 point) const {
    return Bounds().Contains(point) && Box().Contains(Owner().ToWorld().Inverse().Point(point));
}

// The ray is inside the box where it is between both pairs of sides at once.
std::optional<float> BoxCollider::DistanceAlong(float2 origin, float2 direction) const {
    // An empty box is turned away before its transform is inverted.
    if (Bounds().Empty()) return std::nullopt;
    const Affine toLocal = Owner().ToWorld().Inverse();
    const float2 start = toLocal.Point(origin);
    // The step is left unnormalised, so distances stay in world units: at scale 2 it is 0.5 long,
    // and a side 3 local units away is met at 6.
    const float2 step = toLocal.Vector(direction);
    const Rect box = Box();

    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 2; ++axis) {
        // Parallel to this pair of sides, the ray would divide by zero; it misses unless it starts
        // between them.
        if (step[axis] == 0) {
            if (start[axis] < box.min[axis] || start[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (box.min[axis] - start[axis]) / step[axis];
        const float toMax = (box.max[axis] - start[axis]) / step[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}
