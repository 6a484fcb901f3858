#pragma once

#include "platform/objects/Component.h"
#include "platform/ui/Layout.h"

// Lines up its object's active children, from the top or from the left. It goes by their sizes and ignores their
// scales, so a child can pulse without pushing its neighbours.
class LinearLayout : public Component, public Layout {
public:
    struct Padding {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    float spacing;
    Padding padding;
    float2 alignment;      // where the children sit in any room to spare, as a fraction from the bottom left
    bool stretch = false;  // the children fill the breadth of the line
    bool fit = false;      // the object takes the length of the line

protected:
    LinearLayout(Axis axis, float spacing, float2 alignment) : spacing(spacing), alignment(alignment), axis(axis) {}

private:
    void OnEnable() override { BeginLayout(); }
    void OnDisable() override { EndLayout(); }
    bool Apply() override;

    float LineLength() const;

    Axis axis;
};

class VerticalLayout final : public LinearLayout {
public:
    explicit VerticalLayout(float spacing = 0) : LinearLayout(Axis::Vertical, spacing, {0.5f, 1}) {}
};

class HorizontalLayout final : public LinearLayout {
public:
    explicit HorizontalLayout(float spacing = 0) : LinearLayout(Axis::Horizontal, spacing, {0.5f, 0.5f}) {}
};
