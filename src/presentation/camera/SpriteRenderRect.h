#pragma once

#include "platform/render/SpriteRenderer.h"

// Scales its object so that the sprite on it is as large as the object's rectangle.
class SpriteRenderRect : public Component {
private:
    void Start() override { Fit(); }
    void Update() override {
        if (Owner().LocalRect() != oldRect) Fit();
    }

    void Fit() {
        oldRect = Owner().LocalRect();
        Owner().SetLocalScale({oldRect.Size() / Owner().Get<SpriteRenderer>()->LocalBounds().Size(), 1});
    }

    Rect oldRect;
};
