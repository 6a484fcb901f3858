/*
 * Runs every cast through one helper, which tests a single collider and normalises the direction.
 * The public calls differ in whether they keep the nearest hit or all of them.
 */
#include "platform/input/Physics.h"

#include "platform/input/Collider.h"

namespace {

std::optional<CastHit> Cast(Collider& collider, float2 origin, float2 direction, float reach, uint32_t mask) {
    if (!collider.OnLayers(mask)) return std::nullopt;
    const float length = glm::length(direction);
    // Without a direction there is nothing to normalise, so the cast becomes a test of the point,
    // which an EdgeCollider does not pass.
    if (length == 0) return collider.Contains(origin) ? std::optional(CastHit{&collider, origin, 0}) : std::nullopt;

    const float2 unit = direction / length;
    const std::optional<float> distance = collider.DistanceAlong(origin, unit);
    if (!distance || *distance > reach) return std::nullopt;
    return CastHit{&collider, origin + unit * *distance, *distance};
}

}  // namespace

std::optional<CastHit> Physics::LineCast(float2 from, float2 to, uint32_t mask) {
    // The direction need not have length 1, as Cast divides by its length; the reach is what ends
    // the ray at `to`.
    return RayCast(from, to - from, glm::distance(from, to), mask);
}

std::optional<CastHit> Physics::RayCast(float2 origin, float2 direction, float distance, uint32_t mask) {
    std::optional<CastHit> nearest;
    for (Collider* collider : Collider::All()) {
        const std::optional<CastHit> hit = Cast(*collider, origin, direction, distance, mask);
        // The strict comparison lets the older collider win a tie.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::vector<CastHit> Physics::RayCastAll(float2 origin, float2 direction, float distance, uint32_t mask) {
    std::vector<CastHit> hits;
    for (Collider* collider : Collider::All()) {
        if (const auto hit = Cast(*collider, origin, direction, distance, mask)) hits.push_back(*hit);
    }
    // A stable sort keeps hits at equal distance in the order of Collider::All, oldest first.
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

std::vector<CastHit> Physics::PointCast(float2 point, uint32_t mask) {
    // All these hits have distance 0, so they come back oldest first.
    return RayCastAll(point, {}, 0, mask);
}
