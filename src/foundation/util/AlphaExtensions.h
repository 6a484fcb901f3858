#pragma once

namespace vek {

// Sets the alpha of any renderer that has a colour.
struct AlphaExtension {
    static void SetAlpha(auto& renderer, float a) { renderer.color.a = a; }
    static void SetFade(auto& renderer, float a) { SetAlpha(renderer, a); }
};

using ImageExtension = AlphaExtension;
using TextExtension = AlphaExtension;
using TextMeshExtension = AlphaExtension;
using SpriteRendererExtension = AlphaExtension;

}  // namespace vek
