#pragma once

#include "platform/render/DrawNode.h"
#include "platform/ui/Raycaster.h"

// Fades all that is under it, and can let the pointer pass through it all.
class CanvasGroup final : public AlphaGroup, public RaycastFilter {
public:
    bool blocksRaycasts = true;

    bool IsRaycastLocationValid(float2, const Camera&) const override { return blocksRaycasts; }
};
