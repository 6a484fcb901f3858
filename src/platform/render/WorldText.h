#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

// A label among the sprites. Its style and box are in art pixels; without a box it is aligned on the object's origin.
class WorldText : public Renderer {
public:
    WorldText() = default;
    explicit WorldText(const TextStyle& style, std::string_view text = {}) {
        layout.SetStyle(style);
        layout.SetText(text);
    }

    Color color;
    TextLayout layout;

    const std::string& Text() const { return layout.Text(); }
    void SetText(std::string_view text) { layout.SetText(text); }

    Rect WorldBounds() const { return ArtToWorld().Bounds(layout.Bounds()); }

    void Draw(DrawList& list) override { layout.Draw(list, ArtToWorld(), PaintWith(color)); }
};
