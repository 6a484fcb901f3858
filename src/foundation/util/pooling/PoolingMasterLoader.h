#pragma once

#include "foundation/util/pooling/PoolingMaster.h"
#include "platform/objects/Component.h"

namespace vek::pooling {

// Hands the PoolingMaster its settings and destroys its own object. It must wake before anything spawns.
class PoolingMasterLoader : public Component {
public:
    PoolingMasterSetting setting;

private:
    void Awake() override {
        PoolingMaster::Init(setting);
        Owner().Destroy();
    }
};

}  // namespace vek::pooling
