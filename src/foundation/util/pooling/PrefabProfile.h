#pragma once

#include <algorithm>
#include <string>

#include "platform/objects/Template.h"

namespace vek::pooling {

// How the copies of one template are pooled.
//
//     PrefabProfile::Build(spark).SetPoolSize(8).SetPreload(4)
struct PrefabProfile {
    std::string name;  // when not empty, the pool is also found by it
    Template Prefab;
    int PreloadQty = 0;     // copies made in advance
    int PoolSize = 0;       // the most idle copies kept when growth is off
    bool AllowGrow = true;  // keep every copy that is given back

    static PrefabProfile Build(Template prefab) { return {.Prefab = std::move(prefab)}; }

    // At most the pool's size, so set that first.
    PrefabProfile& SetPreload(int amount) {
        PreloadQty = std::min(amount, PoolSize);
        return *this;
    }
    PrefabProfile& SetAllowGrow(bool allowGrow) {
        AllowGrow = allowGrow;
        return *this;
    }
    PrefabProfile& SetPoolSize(int size) {
        PoolSize = size;
        return SetAllowGrow(false).SetPreload(PreloadQty);
    }
};

}  // namespace vek::pooling
