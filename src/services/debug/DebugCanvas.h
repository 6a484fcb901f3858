#pragma once

#include "platform/objects/Component.h"

// The canvas of the frame-rate readouts. The first one outlives every reload, and later ones remove themselves.
class DebugCanvas : public Component {
public:
    static inline Ref<DebugCanvas> Instance;

    void Show() const { Owner().SetActive(true); }
    void Hide() const { Owner().SetActive(false); }

private:
    void Awake() override {
        if (Instance) return Owner().Destroy();
        Instance = this;
        Owner().KeepAcrossLoads();
    }
};
