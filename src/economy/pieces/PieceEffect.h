#pragma once

#include "platform/objects/Component.h"

// The burst of a piece's purchase. It goes back to its pool when any piece changes.
class PieceEffect : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Despawn();
};
