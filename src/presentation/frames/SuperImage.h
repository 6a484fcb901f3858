#pragma once

#include "platform/ui/MeshGraphic.h"

// The dim layer behind the popups: its whole rectangle, less a hole that the top popup covers anyway. The hole's
// rectangle is taken as it stands, so it is in place only while both are centred on the same point.
class SuperImage : public MeshGraphic {
public:
    // The margin is the hole's inset from the left, top, right and bottom.
    void UpdateVertices(Object* newHole, float4 newMargin);
    void UpdateVertices() { RebuildMesh(); }

private:
    void LateUpdate() override;
    void FillMesh(UiMesh& mesh) const override;

    Ref<Object> hole;
    float4 margin;
    float2 holeSize;
};
