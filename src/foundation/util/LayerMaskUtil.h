#pragma once

#include "foundation/util/BitState.h"

namespace vek {

// Masks with one bit for each Object::Layer.
struct LayerMaskUtil {
    static bool ContainLayer(uint32_t mask, int layer) { return mask & BitState::Mask(layer); }
    static uint32_t AddLayer(uint32_t mask, int layer) { return mask | BitState::Mask(layer); }
};

// One layer. An index outside 1 to 31 gives the default layer, 0.
class SingleLayer {
public:
    static SingleLayer From(int index) {
        SingleLayer layer;
        if (index > 0 && index < 32) layer.layerIndex = index;
        return layer;
    }

    int LayerIndex() const { return layerIndex; }

private:
    int layerIndex = 0;
};

}  // namespace vek
