#pragma once

#include "platform/objects/Component.h"
#include "platform/ui/Layout.h"

class Text;

// Keeps the width or the height of its object at what the Text on it prefers.
class TextFitter final : public Component, public Layout {
public:
    explicit TextFitter(Axis axis) : axis(axis) {}

private:
    void OnEnable() override;
    void OnDisable() override { EndLayout(); }
    bool Apply() override;

    Axis axis;
    Ref<Text> text;
};
