/*
 * Draws a rectangle with a rectangular hole as a ring of eight vertices, or as a plain rectangle
 * when there is no hole or the margin leaves nothing of it.
 */
#include "presentation/frames/SuperImage.h"

void SuperImage::UpdateVertices(Object* newHole, float4 newMargin) {
    hole = newHole;
    margin = newMargin;
    RebuildMesh();
}

// Panels grow and shrink with their content.
void SuperImage::LateUpdate() {
    if (hole && std::exchange(holeSize, hole->Size()) != hole->Size()) RebuildMesh();
}

void SuperImage::FillMesh(UiMesh& mesh) const {
    if (!hole) return MeshGraphic::FillMesh(mesh);
    const Rect zone = hole->LocalRect();
    // The y axis points up, so the bottom inset (w) moves the minimum and the top inset (y) the
    // maximum.
    const Rect inner{zone.min + float2(margin.x, margin.w), zone.max - float2(margin.z, margin.y)};
    if (inner.Empty()) return MeshGraphic::FillMesh(mesh);

    for (const Rect& ring : {Owner().LocalRect(), inner}) {
        for (const float2& corner : {float2(0, 0), float2(0, 1), float2(1, 1), float2(1, 0)}) {
            mesh.AddVertex(ring.min + ring.Size() * corner, corner);
        }
    }
    // Vertices 0 to 3 are the outer corners and 4 to 7 the inner ones, and each pair of triangles
    // fills one side: 0, 4, 7 with 7, 3, 0 makes the bottom.
    mesh.indices = {0, 4, 7, 7, 3, 0, 7, 6, 2, 2, 3, 7, 5, 1, 2, 2, 6, 5, 0, 1, 5, 5, 4, 0};
}
