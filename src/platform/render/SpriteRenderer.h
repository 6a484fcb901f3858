#pragma once

#include <optional>

#include "platform/render/Renderer.h"

// Shows a sprite with its pivot on the object's origin.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite& sprite) : sprite(&sprite) {}
    explicit SpriteRenderer(std::string_view spriteName) : sprite(&Sprite::Named(spriteName)) {}

    const Sprite* sprite = nullptr;
    Color color;
    std::optional<float2> size;  // local units to stretch to, keeping the sprite's borders

    Rect LocalBounds() const;
    Rect WorldBounds() const { return Owner().ToWorld().Bounds(LocalBounds()); }

    void Draw(DrawList& list) override;
};
