/*
 * Maps a share of time to a share of the way through a table of curves. The basic curves ease in;
 * the templates mirror them into the other directions. The curves see t strictly between 0 and 1,
 * because Eased settles both ends itself.
 */
#include "platform/animation/Ease.h"

#include <array>

#include "platform/objects/Math.h"

namespace {

using Shape = float (*)(float);

float Linear(float t) {
    return t;
}
float Step(float) {
    return 0;
}
float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}

// Dips to about -0.1 near t = 0.42 before it climbs to 1.
float Back(float t) {
    constexpr float PULL = 1.70158f;  // overshoots by a tenth
    return t * t * ((PULL + 1) * t - PULL);
}

float OutElastic(float t) {
    return 1 - std::exp2(-10 * t) * std::cos(t * 20 * PI / 3);
}

// A fall and three hops, each half as long as the one before. `u` counts time in falls.
float OutBounce(float t) {
    // The fall lasts 1 and the hops 1, 0.5 and 0.25, which makes 2.75. A hop is 1 at both ends and
    // lowest in its middle: the first reaches 1 - 0.25 = 0.75 at u = 1.5.
    const float u = t * 2.75f;
    const auto hop = [u](float middle, float halfLength) { return 1 + Quad(u - middle) - Quad(halfLength); };
    if (u < 1) return u * u;
    if (u < 2) return hop(1.5f, 0.5f);
    if (u < 2.5f) return hop(2.25f, 0.25f);
    return hop(2.625f, 0.125f);
}

template <Shape IN>
float Out(float t) {
    return 1 - IN(1 - t);
}

// The curve at double speed and half height, then its mirror image: with Quad, t = 0.75 gives 1 -
// 0.25 / 2 = 0.875.
template <Shape IN>
float InOut(float t) {
    return t < 0.5f ? IN(2 * t) / 2 : 1 - IN(2 - 2 * t) / 2;
}

struct NamedShape {
    std::string_view name;
    Shape shape;
};

// In the order of Ease.
constexpr std::array<NamedShape, 16> SHAPES{{
    {"linear", Linear},
    {"step", Step},
    {"inSine", Sine},
    {"outSine", Out<Sine>},
    {"inOutSine", InOut<Sine>},
    {"inQuad", Quad},
    {"outQuad", Out<Quad>},
    {"inOutQuad", InOut<Quad>},
    {"inCubic", Cubic},
    {"outCubic", Out<Cubic>},
    {"inOutCubic", InOut<Cubic>},
    {"inBack", Back},
    {"outBack", Out<Back>},
    {"inOutBack", InOut<Back>},
    {"outElastic", OutElastic},
    {"outBounce", OutBounce},
}};

}  // namespace

float Eased(Ease ease, float t) {
    return t > 0 && t < 1 ? SHAPES[size_t(ease)].shape(t) : Clamp01(t);
}

std::optional<Ease> EaseNamed(std::string_view name) {
    const auto found = std::ranges::find(SHAPES, name, &NamedShape::name);
    if (found == SHAPES.end()) return std::nullopt;
    return Ease(found - SHAPES.begin());
}
