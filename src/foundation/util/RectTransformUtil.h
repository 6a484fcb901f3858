/*
 * Adds a named child to a parent and places it by its anchors, position and size.
 */
#pragma once

#include <string>

#include "platform/objects/Object.h"

namespace vek {

// Makes anchored interface objects.
struct RectTransformUtil {
    static Object& CreateRectObject(std::string name, Object& parent, float2 anchorMin, float2 anchorMax,
                                    float2 anchoredPosition, float2 sizeDelta) {
        Object& object = parent.AddChild(std::move(name));
        object.SetAnchors(anchorMin, anchorMax);
        object.SetAnchoredPosition(anchoredPosition);
        object.SetSizeDelta(sizeDelta);
        return object;
    }

    // Stretched over the parent.
    static Object& CreateFullUIObject(std::string name, Object& parent) {
        // Anchors at opposite corners tie the object to the parent's whole area, and a zero size
        // delta adds no margin, so it follows the parent's size.
        return CreateRectObject(std::move(name), parent, {0, 0}, {1, 1}, {}, {});
    }
};

}  // namespace vek
