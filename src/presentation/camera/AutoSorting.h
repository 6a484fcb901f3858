#pragma once

#include <vector>

#include "platform/render/Renderer.h"

// Numbers the renderers of a subtree in the order of the tree.
class AutoSorting {
public:
    struct RenderIndex {
        Renderer* renderer;
        int index;
    };

    static std::vector<RenderIndex> GetRenderersIndex(const Object& target) {
        std::vector<RenderIndex> found;
        for (Renderer* const renderer : target.GetAllInChildren<Renderer>()) {
            found.push_back({renderer, int(found.size())});
        }
        return found;
    }
};
