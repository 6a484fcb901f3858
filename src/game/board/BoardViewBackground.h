#pragma once

#include "platform/objects/Component.h"

// A backdrop that can be fitted behind the board.
class BoardViewBackground : public Component {
public:
    void SetLocalPosition(float3 position) { Owner().SetAnchoredPosition(position); }
    void SetSize(float2 size) { Owner().SetSize(size); }
};
