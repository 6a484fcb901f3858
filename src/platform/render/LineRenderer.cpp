/*
 * Turns the points into a ribbon of quads, one for each step, with neighbours sharing the edge at
 * their joint.
 */
#include "platform/render/LineRenderer.h"

namespace {

constexpr float SHORTEST_STEP = 1e-4f;
constexpr std::array<uint16_t, 6> QUAD{0, 1, 2, 2, 1, 3};

// The unit vector across the path at a point, halfway between those of the steps to and from it.
float2 Across(const std::vector<float2>& path, size_t i) {
    // At either end both steps are the same one, so the edge stands square to it. The path needs
    // at least two points.
    const size_t before = std::max<size_t>(i, 1) - 1;
    const size_t after = std::min(i, path.size() - 2);
    const float2 in = glm::normalize(path[before + 1] - path[before]);
    const float2 both = in + glm::normalize(path[after + 1] - path[after]);
    // Where the path turns straight back, the two directions cancel out and their sum cannot be
    // normalized.
    const float2 along = glm::length(both) > SHORTEST_STEP ? glm::normalize(both) : in;
    return {-along.y, along.x};
}

}  // namespace

void LineRenderer::Draw(DrawList& list) {
    float length = 0;
    path.clear();
    for (const float2& point : points) {
        const float step = path.empty() ? 0 : glm::distance(path.back(), point);
        if (!path.empty() && step < SHORTEST_STEP) continue;
        length += step;
        path.push_back(point);
    }
    if (!sprite || path.size() < 2) return;

    std::array<MeshVertex, 4> quad;
    float travelled = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        if (i > 0) travelled += glm::distance(path[i - 1], path[i]);
        // Two kept points lie at least SHORTEST_STEP apart, so the length is not zero.
        const float t = travelled / length;
        const float2 half = Across(path, i) * (Lerp(startWidth, endWidth, t) / 2);
        const Color color = Lerp(startColor, endColor, t);
        // The last edge moves to the front and the new one follows; the first pass has only one
        // edge, so it draws nothing.
        quad = {quad[2], quad[3], {path[i] - half, {t, 0}, color}, {path[i] + half, {t, 1}, color}};
        if (i > 0) list.AddTriangles(*sprite, quad, QUAD, {}, PaintWith({}));
    }
}
