#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/objects/Color.h"
#include "platform/render/Sprite.h"

// How a shape is coloured: its picture times the tint, then blended towards the fill colour by the fill phase.
struct Paint {
    Color tint;
    Color fillColor;
    float fillPhase = 0;  // clamped to 0..1
    bool additive = false;
};

struct MeshVertex {
    float2 position;
    float2 uv;  // a fraction of the sprite, from its bottom left
    Color color;
};

// The triangles of one frame, in the pixels of their target. Shapes are given in local coordinates with the Affine that
// takes them to the world; what is invisible or outside the view is left out here. It knows nothing of GL.
//
// Each shape has a depth by its place in the order, the later the nearer. Those that are opaque throughout are kept
// apart, to be drawn first and nearest first without blending, so that nothing is drawn beneath them; then all the rest
// is blended in order over what they left uncovered. The picture is the same as if all were blended in order.
class DrawList {
public:
    // The shader computes t = clamp(texel * edge.x + edge.y), then t * multiply + t.alpha * add, premultiplied.
    struct Vertex {
        float2 position;
        float2 uv;
        std::array<uint8_t, 4> multiply;
        std::array<uint8_t, 4> add;
        float2 edge;
        float depth = 1;  // 0 is nearest
    };

    // Distinct depths, of which a 16-bit depth buffer holds every one. Past them, nothing more counts as opaque.
    static constexpr uint32_t DEPTHS = 1 << 15;

    // A run of indices that share a texture: one draw call.
    struct Batch {
        const Texture* texture;  // none: the Sheet
        uint32_t firstIndex;
        uint32_t indexCount;
    };

    // At its own size, with its pivot at the origin: the sprite's outline, and its opaque core apart.
    void AddSprite(const Sprite& sprite, const Affine& toWorld, const Paint& paint);

    // Stretches `part` of the sprite, in fractions from its bottom left, over `rect`.
    void AddStretched(const Sprite& sprite, const Rect& rect, const Affine& toWorld, const Paint& paint,
                      const Rect& part = {{0, 0}, {1, 1}});

    // Nine slices over `rect`. The borders are `borderScale` times their size, or less where they would not fit.
    // With a `window`, only what lies inside it is drawn.
    void AddSliced(const Sprite& sprite, const Rect& rect, const Affine& toWorld, const Paint& paint,
                   float borderScale = 1, const std::optional<Rect>& window = {});

    // Three indices to a triangle; without indices, three vertices.
    void AddTriangles(const Sprite& sprite, std::span<const MeshVertex> mesh, std::span<const uint16_t> order,
                      const Affine& toWorld, const Paint& paint);

    // Part of a distance field on the Sheet, of which `edge` picks the contour and its sharpness.
    void AddField(const Rect& uv, float2 edge, const Rect& rect, const Affine& toWorld, const Paint& paint);

    // Whether any of a world rectangle would show, for skipping work early.
    bool Shows(const Rect& world) const { return opacity > 0 && view.Bounds(world).Overlaps(clip); }
    float PixelsPerUnit() const { return glm::length(view.y); }

    // Empties the list, keeping its memory, for a target of `size` pixels.
    void Reset(int2 size);
    int2 Size() const { return size; }

    // These hold for all that is added after them. A new view has no clip.
    void SetView(const Affine& worldToPixels);
    void SetClip(const Rect& world);
    void ClearClip();
    void SetOpacity(float value) { opacity = value; }

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

    // The opaque triangles, all from the Sheet, in the order they were added. They are not among the Batches.
    const std::vector<uint32_t>& OpaqueIndices() const { return opaqueIndices; }

    // One for the opaque triangles, if there are any, and one for each batch.
    int DrawCalls() const { return int(batches.size()) + !opaqueIndices.empty(); }

    Color background{0, 0, 0, 0};

private:
    Vertex Painted(const Paint& paint, const Color& tint) const;

    // `solid` says that the sprite is opaque wherever the quad shows it.
    void AddQuad(const Sprite& sprite, const Rect& uv, const Rect& rect, const Affine& toWorld, const Vertex& look,
                 bool solid);
    // With an outline, only that part of the quad, in fractions of it; with a core, that part again as opaque.
    void AddParts(const Sprite& sprite, const Rect& uv, const Rect& rect, const Affine& toWorld, const Vertex& look,
                  bool solid, std::span<const float2> outline, const Rect& core);
    void AddPolygon(const Sprite& sprite, int halvings, bool solid, std::span<const Vertex> corners);
    void AddFan(const Sprite& sprite, int halvings, bool solid, std::span<const Vertex> corners);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<uint32_t> opaqueIndices;
    uint32_t shapes = 0;

    int2 size;
    Affine view;
    Rect clip;  // pixels
    bool clipped = false;
    float opacity = 1;
};
