#pragma once

#include "platform/objects/Math.h"

// The cubic curve from p0 to p3, drawn towards p1 and p2, as `t` goes from 0 to 1.
class Bezier {
public:
    static float3 CalculateCubicBezierPoint(float t, float3 p0, float3 p1, float3 p2, float3 p3) {
        const float u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    }

    // The direction of travel: a third of the derivative.
    static float3 Differentiate(float t, float3 p0, float3 p1, float3 p2, float3 p3) {
        const float u = 1 - t;
        return u * u * (p1 - p0) + 2 * t * u * (p2 - p1) + t * t * (p3 - p2);
    }
};
