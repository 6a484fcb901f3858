/*
 * Builds the mesh when it is first asked for or out of date, and draws it in the graphic's colour
 * over the white sprite.
 */
#include "platform/ui/MeshGraphic.h"

const UiMesh& MeshGraphic::Mesh() {
    if (stale || builtFor != Owner().LocalRect()) {
        stale = false;
        builtFor = Owner().LocalRect();
        mesh.vertices.clear();
        mesh.indices.clear();
        FillMesh(mesh);
    }
    return mesh;
}

void MeshGraphic::Draw(DrawList& list) {
    const UiMesh& shape = Mesh();
    list.AddTriangles(Sprite::White(), shape.vertices, shape.indices, Owner().ToWorld(), PaintWith(color));
}

void MeshGraphic::FillMesh(UiMesh& empty) const {
    const Rect rect = Owner().LocalRect();
    for (const float2& corner : {float2(0, 0), float2(0, 1), float2(1, 1), float2(1, 0)}) {
        empty.AddVertex(rect.min + rect.Size() * corner, corner);
    }
    // The corners run round from the bottom left, so both triangles share the diagonal from 0 to
    // 2.
    empty.AddTriangle(0, 1, 2);
    empty.AddTriangle(2, 3, 0);
}
