#pragma once

#include <memory>

#include "platform/render/DrawList.h"
#include "platform/render/DrawNode.h"

// What a renderer does to its colours beyond tinting them. Renderers that hold the same one change together.
struct Material {
    static constexpr std::string_view FILL_PHASE = "_FillPhase";

    // Sets a property by its name; there is only the one above.
    void SetFloat(std::string_view property, float value);

    Color fillColor;
    float fillPhase = 0;  // 0 shows the picture, 1 and above its silhouette in the fill colour
    bool additive = false;
};

// The base of every component that shows something. It is drawn while it runs, by each camera that sees its object's
// layer.
class Renderer : public SortedNode {
public:
    Renderer() : SortedNode(Role::Renderer) {}

    // Adds the shapes, in world coordinates. The list already holds the alpha and the clip of the groups above. It must
    // not activate, deactivate, make or destroy anything.
    virtual void Draw(DrawList& list) = 0;

    // The renderer's own, unless it was given one to share.
    Material& GetMaterial() { return sharedMaterial ? *sharedMaterial : ownMaterial; }
    const Material& GetMaterial() const { return sharedMaterial ? *sharedMaterial : ownMaterial; }
    void ShareMaterial(std::shared_ptr<Material> material) { sharedMaterial = std::move(material); }

    // The material under a tint.
    Paint PaintWith(const Color& tint) const;

    // The local size of an art pixel: 1 under a SortingRoot, otherwise 1 / PIXELS_PER_UNIT.
    float UnitsPerPixel() const;

    // From art pixels around the object's origin to the world.
    Affine ArtToWorld() const;

    // Takes cameras, sorting and the tree into account. What is not drawn is under all that is.
    bool IsDrawnOver(const Renderer& other) const;

private:
    friend class DrawOrder;

    Material ownMaterial;
    std::shared_ptr<Material> sharedMaterial;

    int rank = 0;  // its place in the DrawOrder
    mutable bool underRoot = false;
    mutable uint64_t underRootVersion = 0;  // of the scene, when that was found out
};
