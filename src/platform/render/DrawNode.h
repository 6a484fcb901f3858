#pragma once

#include <array>
#include <string_view>

#include "platform/objects/Component.h"

// The sorting layers, from the bottom.
constexpr std::array<std::string_view, 9> SORTING_LAYERS{
    "Background", "Default", "Card", "HightlightCard", "CardMoving", "Effects", "UI", "Popup", "Overlay"};

// A component that has a say in drawing: a Renderer, or one of the three kinds below, which govern the renderers on
// their object and under it for as long as they run.
class DrawNode : public Component {
protected:
    enum class Role { Renderer, SortingRoot, AlphaGroup, ClipGroup };

    explicit DrawNode(Role role) : role(role) {}

private:
    friend class DrawOrder;

    Role role;
};

// A place in the drawing order: by sorting layer, then by order, then by place in the tree. Depth (z) plays no part.
class SortedNode : public DrawNode {
public:
    std::string_view SortingLayer() const { return SORTING_LAYERS[layer]; }
    void SetSortingLayer(std::string_view name);  // an unknown name is logged and changes nothing
    int SortingOrder() const { return order; }
    void SetSortingOrder(int value);

    void SetSorting(std::string_view layerName, int sortingOrder) {
        SetSortingLayer(layerName);
        SetSortingOrder(sortingOrder);
    }

protected:
    using DrawNode::DrawNode;

private:
    friend class DrawOrder;

    int layer = 1;
    int order = 0;
};

// The base of a canvas. Renderers under it are drawn in tree order at its sorting layer and order, whatever their own,
// and measure art at one pixel to a unit. A root under another sorts on its own; a disabled one hides them.
class SortingRoot : public SortedNode {
public:
    SortingRoot() : SortedNode(Role::SortingRoot) {}
};

// Fades the renderers under it. The alphas of nested groups multiply.
class AlphaGroup : public DrawNode {
public:
    AlphaGroup() : DrawNode(Role::AlphaGroup) {}

    float alpha = 1;
};

// Cuts the renderers under it to an upright world rectangle.
class ClipGroup : public DrawNode {
public:
    ClipGroup() : DrawNode(Role::ClipGroup) {}

    virtual Rect ClipRect() const { return Owner().WorldRect(); }
};
