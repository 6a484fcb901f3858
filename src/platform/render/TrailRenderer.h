#pragma once

#include "platform/render/LineRenderer.h"

// The line that an object leaves behind as it moves. It starts at the object and ends where that was `time` ago.
class TrailRenderer : public LineRenderer {
public:
    float time = 0.3f;  // game seconds

    void Clear();

private:
    void OnDisable() override { Clear(); }
    void LateUpdate() override;

    std::vector<double> stamps;  // when each point was laid
};
