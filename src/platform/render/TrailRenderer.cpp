/*
 * Keeps points and their stamps in step, newest first, so that expired ones are dropped from the
 * end.
 */
#include "platform/render/TrailRenderer.h"

void TrailRenderer::Clear() {
    points.clear();
    stamps.clear();
}

void TrailRenderer::LateUpdate() {
    const float2 position = Owner().Position();
    // An object at rest adds nothing, so its trail runs out.
    if (stamps.empty() || points.front() != position) {
        points.insert(points.begin(), position);
        stamps.insert(stamps.begin(), Time::Now());
    }
    while (!stamps.empty() && Time::Now() - stamps.back() > time) stamps.pop_back();
    points.resize(stamps.size());
}
