#pragma once

#include <vector>

#include "platform/ui/Graphic.h"

// Flat-coloured triangles in an object's own space.
struct UiMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;

    void AddVertex(float2 position, float2 uv = {}) { vertices.push_back({position, uv, Color()}); }
    void AddTriangle(uint16_t a, uint16_t b, uint16_t c) { indices.insert(indices.end(), {a, b, c}); }
};

// A graphic with a shape of its own, drawn in its colour. The mesh is kept until the rectangle changes or a rebuild is
// asked for.
class MeshGraphic : public Graphic {
public:
    void RebuildMesh() { stale = true; }
    const UiMesh& Mesh();

    void Draw(DrawList& list) final;

protected:
    // Fills an empty mesh; with the plain rectangle, unless overridden.
    virtual void FillMesh(UiMesh& empty) const;

private:
    UiMesh mesh;
    Rect builtFor;
    bool stale = true;
};
