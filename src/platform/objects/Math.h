#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using float2 = glm::vec2;
using float3 = glm::vec3;
using float4 = glm::vec4;
using int2 = glm::ivec2;

constexpr float PI = std::numbers::pi_v<float>;

// Art is measured in pixels, the world in units of this many of them.
constexpr float PIXELS_PER_UNIT = 100;

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / PI);
}

// Not-a-number counts as 0, so a ratio of 0 / 0 is safe to show.
constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

// An upright rectangle, y up.
struct Rect {
    float2 min;
    float2 max;

    static Rect Around(float2 center, float2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    float2 Size() const { return max - min; }
    float2 Center() const { return (min + max) / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(float2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
    }
    Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
    Rect Moved(float2 by) const { return {min + by, max + by}; }

    bool operator==(const Rect&) const = default;
};

// A transformation of the plane: where the two unit vectors and the origin end up.
struct Affine {
    float2 x{1, 0};
    float2 y{0, 1};
    float2 origin;

    // Scales, then turns anticlockwise, then moves.
    static Affine Of(float2 position, float degrees, float2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float2 turned{std::cos(Radians(degrees)), std::sin(Radians(degrees))};
        return {turned * scale.x, float2{-turned.y, turned.x} * scale.y, position};
    }

    float2 Vector(float2 v) const { return x * v.x + y * v.y; }
    float2 Point(float2 p) const { return origin + Vector(p); }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    // The smallest upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const {
        return Rect::Around(Point(rect.Center()), glm::abs(x * rect.Width()) + glm::abs(y * rect.Height()));
    }

    // A flattened plane has no inverse; there every point maps to the origin.
    Affine Inverse() const {
        const float determinant = x.x * y.y - x.y * y.x;
        if (determinant == 0) return {{}, {}, {}};
        const Affine linear{float2{y.y, -x.y} / determinant, float2{-y.x, x.x} / determinant, {}};
        return {linear.x, linear.y, -linear.Vector(origin)};
    }
};
