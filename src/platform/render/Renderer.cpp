/*
 * Ties a renderer to its surroundings: the material it paints with, the root that sets its scale,
 * and the cameras and ranks that decide what covers it.
 */
#include "platform/render/Renderer.h"

#include "platform/objects/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawOrder.h"

void Material::SetFloat(std::string_view property, float value) {
    if (property == FILL_PHASE) fillPhase = value;
}

Paint Renderer::PaintWith(const Color& tint) const {
    const Material& material = GetMaterial();
    return {tint, material.fillColor, material.fillPhase, material.additive};
}

float Renderer::UnitsPerPixel() const {
    // The parents are searched again only once the scene's version has moved on.
    if (underRootVersion != Scene::Version()) {
        underRoot = Owner().GetInParents<SortingRoot>();
        underRootVersion = Scene::Version();
    }
    return underRoot ? 1 : 1 / PIXELS_PER_UNIT;
}

Affine Renderer::ArtToWorld() const {
    const Affine& toWorld = Owner().ToWorld();
    const float scale = UnitsPerPixel();
    // Only the axes are scaled, since the origin is already in world units.
    return {toWorld.x * scale, toWorld.y * scale, toWorld.origin};
}

bool Renderer::IsDrawnOver(const Renderer& other) const {
    DrawOrder::Current().Refresh();
    const auto place = [](const Renderer& renderer) -> std::pair<std::ptrdiff_t, int> {
        const Camera* const camera = Camera::Showing(renderer.Owner());
        if (!camera || !renderer.IsRunning()) return {-1, 0};
        // The camera's index decides before the rank; -1 sorts below the first camera, and two
        // undrawn renderers tie.
        return {std::ranges::find(Camera::All(), camera) - Camera::All().begin(), renderer.rank};
    };
    return place(*this) > place(other);
}
