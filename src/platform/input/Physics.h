#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/objects/Math.h"

class Collider;

struct CastHit {
    Collider* collider;
    float2 point;
    float distance;
};

// Asks the running colliders what lies at a point or along a line of the world. A mask has one bit for each layer. A
// cast of no length or no direction finds what contains its start.
class Physics {
public:
    static constexpr uint32_t ALL_LAYERS = ~0u;

    static std::optional<CastHit> LineCast(float2 from, float2 to, uint32_t mask = ALL_LAYERS);
    static std::optional<CastHit> RayCast(float2 origin, float2 direction, float distance, uint32_t mask = ALL_LAYERS);

    // One hit for each collider met, nearest first.
    static std::vector<CastHit> RayCastAll(float2 origin, float2 direction, float distance, uint32_t mask = ALL_LAYERS);
    static std::vector<CastHit> PointCast(float2 point, uint32_t mask = ALL_LAYERS);
};
