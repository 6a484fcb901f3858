#include "platform/render/DrawList.h"

#include "platform/render/Sheet.h"

namespace {

using Vertex = DrawList::Vertex;
using Bytes = std::array<uint8_t, 4>;

// An outline of eight corners cut by the four sides of a clip.
constexpr size_t MAX_CORNERS = 12;
using Corners = std::array<Vertex, MAX_CORNERS>;

// In texels from one pixel to the next. Just under two leans towards the sharper copy of a picture.
constexpr float LONGEST_STEP = 1.87f;

uint8_t ToByte(float value) {
    return uint8_t(Clamp01(value) * 255 + 0.5f);
}

Bytes Mix(const Bytes& from, const Bytes& to, float t) {
    Bytes mixed;
    for (size_t i = 0; i < mixed.size(); ++i) mixed[i] = uint8_t(Lerp<float>(from[i], to[i], t) + 0.5f);
    return mixed;
}

Vertex Mix(const Vertex& from, const Vertex& to, float t) {
    return {Lerp(from.position, to.position, t),
            Lerp(from.uv, to.uv, t),
            Mix(from.multiply, to.multiply, t),
            Mix(from.add, to.add, t),
            from.edge,
            from.depth};
}

// Only pictures of the Sheet, at full strength: with the shader's output alpha at 1, blending would change nothing.
bool Covers(const Sprite& sprite, bool solid, std::span<const Vertex> corners) {
    return solid && !sprite.texture && std::ranges::all_of(corners, [](const Vertex& corner) {
               return corner.multiply[3] == 255 && corner.edge == float2(1, 0);
           });
}

// Keeps the part of a convex polygon that lies to one side (+1 or -1) of `limit` along an axis.
size_t Cut(Corners& corners, size_t count, int axis, float limit, float side) {
    const Corners whole = corners;
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const Vertex& from = whole[i];
        const Vertex& to = whole[(i + 1) % count];
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0 && kept < MAX_CORNERS) corners[kept++] = from;
        if (fromDepth * toDepth < 0 && kept < MAX_CORNERS) {
            corners[kept++] = Mix(from, to, fromDepth / (fromDepth - toDepth));
        }
    }
    return kept;
}

// How often a picture must be halved to be drawn over these corners without shimmering. The first three span the
// shape: a quad's, or a triangle.
int HalvingsFor(const Sprite& sprite, std::span<const Vertex> corners) {
    if (sprite.page < 0) return 0;
    const auto stepsOver = [&](float texels) {
        return std::ranges::any_of(std::array{corners[0], corners[2]}, [&](const Vertex& end) {
            const float2 onPicture = end.uv - corners[1].uv;
            const float2 onScreen = (end.position - corners[1].position) * texels;
            return glm::dot(onPicture, onPicture) > glm::dot(onScreen, onScreen);
        });
    };
    int halvings = 0;
    while (halvings < Sprite::MAX_HALVINGS && stepsOver(LONGEST_STEP * float(1 << halvings))) ++halvings;
    return halvings;
}

}  // namespace

// Trimmed to the sprite's outline, and with its opaque core as a shape of its own drawn last, so that the depth test
// spares the rest of the sprite what that covers. The core needs the paint to be opaque; otherwise it would be blended
// twice.
void DrawList::AddSprite(const Sprite& sprite, const Affine& toWorld, const Paint& paint) {
    AddStretched(sprite, sprite.Bounds(), toWorld, paint);
}

// A part of the sprite has no outline; the whole of it, stretched, has the sprite's.
void DrawList::AddStretched(const Sprite& sprite, const Rect& rect, const Affine& toWorld, const Paint& paint,
                            const Rect& part) {
    const Vertex look = Painted(paint, paint.tint);
    if (part != Rect{{0, 0}, {1, 1}}) {
        return AddQuad(sprite, {sprite.Uv(part.min), sprite.Uv(part.max)}, rect, toWorld, look, sprite.IsOpaque());
    }
    const bool core = !sprite.core.Empty() && Covers(sprite, true, {&look, 1});
    AddParts(sprite, sprite.uv, rect, toWorld, look, sprite.IsOpaque(), sprite.outline, core ? sprite.core : Rect());
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, const Affine& toWorld, const Paint& paint,
                         float borderScale, const std::optional<Rect>& window) {
    if (rect.Empty() || !Shows(toWorld.Bounds(rect))) return;
    const float2 low{sprite.border.left, sprite.border.bottom};
    const float2 high{sprite.border.right, sprite.border.top};
    const float2 scale = glm::min(float2(borderScale), rect.Size() / glm::max(low + high, 0.001f));
    const std::array at{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array uv{sprite.uv.min, sprite.Uv(low / sprite.size), sprite.Uv(1.0f - high / sprite.size),
                        sprite.uv.max};

    const Vertex look = Painted(paint, paint.tint);
    const bool cores = Covers(sprite, true, {&look, 1});
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [=](const std::array<float2, 4>& grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            const Rect whole = cell(at);
            const Rect shown = whole.Intersection(window.value_or(whole));
            if (shown.Empty()) continue;
            const auto uvAt = [&](float2 point) {
                return cell(uv).min + cell(uv).Size() * (point - whole.min) / whole.Size();
            };
            const bool solid = sprite.SliceIsOpaque(int(row), int(column));
            AddQuad(sprite, {uvAt(shown.min), uvAt(shown.max)}, shown, toWorld, look, solid);

            // The opaque part of the slice, drawn again over it, spares the blended pass what it covers.
            const Rect& core = sprite.sliceCores[row * 3 + column];
            if (solid || !cores || core.Empty()) continue;
            const Rect opaque =
                Rect{whole.min + whole.Size() * core.min, whole.min + whole.Size() * core.max}.Intersection(shown);
            if (!opaque.Empty()) AddQuad(sprite, {uvAt(opaque.min), uvAt(opaque.max)}, opaque, toWorld, look, true);
        }
    }
}

void DrawList::AddTriangles(const Sprite& sprite, std::span<const MeshVertex> mesh, std::span<const uint16_t> order,
                            const Affine& toWorld, const Paint& paint) {
    if (paint.tint.a * opacity <= 0) return;
    const Affine toPixels = view * toWorld;
    const size_t count = order.empty() ? mesh.size() : order.size();
    std::array<Vertex, 3> corners;
    for (size_t i = 0; i < count; ++i) {
        const MeshVertex& source = mesh[order.empty() ? i : order[i]];
        Vertex& corner = corners[i % 3];
        corner = Painted(paint, paint.tint * source.color);
        corner.position = toPixels.Point(source.position);
        corner.uv = sprite.Uv(source.uv);
        if (i % 3 == 2) AddPolygon(sprite, HalvingsFor(sprite, corners), sprite.IsOpaque(), corners);
    }
}

void DrawList::AddField(const Rect& uv, float2 edge, const Rect& rect, const Affine& toWorld, const Paint& paint) {
    Vertex look = Painted(paint, paint.tint);
    look.edge = edge;
    AddQuad(Sprite::White(), uv, rect, toWorld, look, false);
}

void DrawList::Reset(int2 targetSize) {
    vertices.clear();
    indices.clear();
    batches.clear();
    opaqueIndices.clear();
    shapes = 0;
    size = targetSize;
    opacity = 1;
    SetView({});
}

void DrawList::SetView(const Affine& worldToPixels) {
    view = worldToPixels;
    ClearClip();
}

void DrawList::SetClip(const Rect& world) {
    clip = view.Bounds(world).Intersection({{}, size});
    clipped = true;
}

void DrawList::ClearClip() {
    clip = {{}, size};
    clipped = false;
}

// With premultiplied blending, a colour that claims no alpha is simply added.
Vertex DrawList::Painted(const Paint& paint, const Color& tint) const {
    const float alpha = Clamp01(tint.a * opacity);
    const float filled = Clamp01(paint.fillPhase) * alpha;
    const Color own = tint * (alpha - filled);
    const Color fill = paint.fillColor * filled;
    return {.multiply = {ToByte(own.r), ToByte(own.g), ToByte(own.b), ToByte(paint.additive ? 0 : alpha)},
            .add = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), 0},
            .edge = {1, 0}};
}

void DrawList::AddQuad(const Sprite& sprite, const Rect& uv, const Rect& rect, const Affine& toWorld,
                       const Vertex& look, bool solid) {
    AddParts(sprite, uv, rect, toWorld, look, solid, {}, {});
}

// The halvings follow the whole quad, which an outline may not span, so that every part uses the same copy.
void DrawList::AddParts(const Sprite& sprite, const Rect& uv, const Rect& rect, const Affine& toWorld,
                        const Vertex& look, bool solid, std::span<const float2> outline, const Rect& core) {
    if (look.multiply == Bytes{} && look.add == Bytes{}) return;
    const Affine toPixels = view * toWorld;
    const auto corner = [&](float2 fraction) {
        return Vertex{toPixels.Point(glm::mix(rect.min, rect.max, fraction)), glm::mix(uv.min, uv.max, fraction),
                      look.multiply, look.add, look.edge};
    };
    const auto quadOver = [&](const Rect& part) {
        return std::array{corner(part.min), corner({part.max.x, part.min.y}), corner(part.max),
                          corner({part.min.x, part.max.y})};
    };
    const std::array quad = quadOver({{0, 0}, {1, 1}});
    const int halvings = HalvingsFor(sprite, quad);
    if (outline.empty()) {
        AddPolygon(sprite, halvings, solid, quad);
    } else {
        Corners trimmed;
        const size_t count = std::min(outline.size(), MAX_CORNERS);
        std::ranges::transform(outline.first(count), trimmed.begin(), corner);
        AddPolygon(sprite, halvings, solid, {trimmed.data(), count});
    }
    if (!core.Empty()) AddPolygon(sprite, halvings, true, quadOver(core));
}

// Clipping here, rather than with a scissor, keeps a masked list in the same draw call as all else.
void DrawList::AddPolygon(const Sprite& sprite, int halvings, bool solid, std::span<const Vertex> corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    const Rect shown = bounds.Intersection(clip);
    if (shown.Empty()) return;
    if (!clipped || shown == bounds) return AddFan(sprite, halvings, solid, corners);

    Corners cut;
    std::ranges::copy(corners, cut.begin());
    size_t count = corners.size();
    for (const int axis : {0, 1}) {
        count = Cut(cut, count, axis, clip.min[axis], 1);
        count = Cut(cut, count, axis, clip.max[axis], -1);
    }
    if (count >= 3) AddFan(sprite, halvings, solid, {cut.data(), count});
}

void DrawList::AddFan(const Sprite& sprite, int halvings, bool solid, std::span<const Vertex> corners) {
    if (sprite.page >= 0 && !Sheet::Current().Place(sprite, halvings)) return;
    const uint32_t rank = std::min(++shapes, DEPTHS - 1);
    const bool opaque = rank < DEPTHS - 1 && Covers(sprite, solid, corners);
    const float depth = 1 - float(rank) / float(DEPTHS);
    const uint32_t first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (Vertex& vertex : std::span(vertices).subspan(first)) {
        vertex.uv = vertex.uv / float(1 << halvings) + sprite.sheetCopies[size_t(halvings)].offset;
        vertex.depth = depth;
    }

    const Texture* const texture = sprite.texture;
    if (!opaque && (batches.empty() || batches.back().texture != texture)) {
        batches.push_back({texture, uint32_t(indices.size()), 0});
    }
    std::vector<uint32_t>& into = opaque ? opaqueIndices : indices;
    for (uint32_t last = first + 2; last < vertices.size(); ++last) {
        into.insert(into.end(), {first, last - 1, last});
        if (!opaque) batches.back().indexCount += 3;
    }
}
