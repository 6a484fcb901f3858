#pragma once

#include "platform/input/Physics.h"
#include "platform/objects/Color.h"

namespace vek {

// Ray casts that can show themselves: with `drawGizmo` and the developers' tools, the ray is drawn for one frame.
class RayCastUtil {
public:
    static std::optional<CastHit> RayCast(float2 rayOriginPoint, float2 rayDirection, float rayDistance, uint32_t mask,
                                          Color color = {}, bool drawGizmo = false);
    static std::vector<CastHit> RayCastAll(float2 rayOriginPoint, float2 rayDirection, float rayDistance, uint32_t mask,
                                           Color color = {}, bool drawGizmo = false);
};

}  // namespace vek
