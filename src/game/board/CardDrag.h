#pragma once

#include "platform/input/PointerHandlers.h"
#include "platform/objects/Component.h"

class CardView;
class CellView;

// What dragging a card and dragging its shadow have in common: the object follows the pointer, keeping the offset at
// which it was grabbed, until the pointer is released.
class CardDrag : public Component, public PressHandler {
public:
    virtual void OnMouseClick() = 0;
    virtual void OnDrag();

    void OnPointerDown(const PointerEvent&) override { OnMouseClick(); }

protected:
    static bool CanLift(const CardView& view);
    static bool CanDrop(const CardView& view, const CellView* target);

    void Grab();
    virtual void OnRelease() = 0;

    bool dragging = false;
    float3 oldLocalPosition;

private:
    void Update() override;

    float3 deltaPos;
};
