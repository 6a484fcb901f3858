/*
 * Passes each cast on to Physics, and draws it first when asked. The drawing has no effect on the
 * result.
 */
#include "foundation/util/RayCastUtil.h"

#include "platform/objects/Engine.h"
#include "platform/objects/Scene.h"
#include "platform/render/LineRenderer.h"

namespace vek {

namespace {

void DrawRay(float2 origin, float2 span, Color color) {
    // Outside debug mode no object is created, so `drawGizmo` may stay set in calls.
    if (!Engine::Options().debug) return;
    LineRenderer& line = Scene::Create("Ray").Add<LineRenderer>();
    line.points = {origin, origin + span};
    line.startColor = line.endColor = color;
    // Destroyed in the call that makes it, so nobody has to clear it up; the line shows only
    // because the removal waits until the frame is drawn.
    line.Owner().Destroy();
}

}  // namespace

std::optional<CastHit> RayCastUtil::RayCast(float2 rayOriginPoint, float2 rayDirection, float rayDistance,
                                            uint32_t mask, Color color, bool drawGizmo) {
    // The line's length is that of the direction times the distance: {1, 0} and 5 draw 5 units,
    // {2, 0} and 5 draw 10.
    if (drawGizmo) DrawRay(rayOriginPoint, rayDirection * rayDistance, color);
    return Physics::RayCast(rayOriginPoint, rayDirection, rayDistance, mask);
}

std::vector<CastHit> RayCastUtil::RayCastAll(float2 rayOriginPoint, float2 rayDirection, float rayDistance,
                                             uint32_t mask, Color color, bool drawGizmo) {
    if (drawGizmo) DrawRay(rayOriginPoint, rayDirection * rayDistance, color);
    return Physics::RayCastAll(rayOriginPoint, rayDirection, rayDistance, mask);
}

}  // namespace vek
