/*
 * Finds where a ray first crosses a chain of walls by solving for the crossing with each wall in
 * world space.
 */
#include "platform/input/EdgeCollider.h"

namespace {

// Walls reach this share of their length past their ends, so that rounding opens no gap in a corner.
constexpr float OVERLAP = 1e-5f;

float Cross(float2 a, float2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Rect EdgeCollider::Bounds() const {
    const Affine& toWorld = Owner().ToWorld();
    // Starting from the first point keeps the object's origin out of the bounds; with no points
    // they are an empty rectangle at that origin.
    Rect bounds = Rect::Around(toWorld.Point(points.empty() ? float2() : points.front()), {});
    for (const float2& local : points) {
        const float2 point = toWorld.Point(local);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

std::optional<float> EdgeCollider::DistanceAlong(float2 origin, float2 direction) const {
    const Affine& toWorld = Owner().ToWorld();
    std::optional<float> nearest;
    for (size_t i = 1; i < points.size(); ++i) {
        const float2 toWall = toWorld.Point(points[i - 1]) - origin;
        const float2 wall = toWorld.Vector(points[i] - points[i - 1]);
        // From (0, 0) along (1, 0), a wall from (3, -1) to (3, 1) gives slant 2, distance 6 / 2 =
        // 3 and alongWall 1 / 2, its middle.
        const float slant = Cross(direction, wall);
        // Zero means that the ray is parallel to the wall or the wall has no length.
        if (slant == 0) continue;
        const float distance = Cross(toWall, wall) / slant;
        const float alongWall = Cross(toWall, direction) / slant;
        if (distance < 0 || alongWall < -OVERLAP || alongWall > 1 + OVERLAP) continue;
        nearest = std::min(distance, nearest.value_or(distance));
    }
    return nearest;
}
