/*
 * Each setter asks DrawOrder to sort again only when the stored value really changes, so code that
 * sets the same layer or order every frame costs no sort.
 */
#include "platform/render/DrawNode.h"

#include "platform/objects/Log.h"
#include "platform/render/DrawOrder.h"

void SortedNode::SetSortingLayer(std::string_view name) {
    const auto found = std::ranges::find(SORTING_LAYERS, name);
    if (found == SORTING_LAYERS.end()) return Log::Error("There is no sorting layer \"" + std::string(name) + "\"");
    const int index = int(found - SORTING_LAYERS.begin());
    if (std::exchange(layer, index) != index) DrawOrder::Current().Unsort();
}

void SortedNode::SetSortingOrder(int value) {
    if (std::exchange(order, value) != value) DrawOrder::Current().Unsort();
}
