/*
 * Gives rendering tests a small scene whose pixels can be predicted. The constructor restarts the
 * engine with a fixed screen size and then spawns a camera; a test adds blocks or its own objects
 * and reads pixels back from a captured frame. Colours are compared through LooksLike, since
 * blending and rounding shift them slightly.
 */
#pragma once

#include <fmt/core.h>

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"

constexpr Color BLACK = Color::Hex(0x000000);
constexpr Color WHITE = Color::Hex(0xffffff);
constexpr Color RED = Color::Hex(0xff0000);
constexpr Color GREEN = Color::Hex(0x00ff00);
constexpr Color BLUE = Color::Hex(0x0000ff);

// GoogleTest finds this overload by its name and prints colours with it in failure messages.
inline void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

// The largest difference of the four channels decides, alpha included; 0.03 is between 7 and 8
// steps of 255.
MATCHER_P(LooksLike, expected, "") {
    const Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03f;
}

// A screen of 200 × 200 pixels and a camera that shows the world from (0, 0) to (2, 2): an art pixel to a pixel.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        options.screenSize = {200, 200};
        Restart();
        camera = AddCamera();
    }

    Camera& AddCamera() {
        Camera& added = Spawn<Camera>();
        // Half the visible height: 1 either side of y = 1 shows 0 to 2.
        added.orthographicSize = 1;
        added.Owner().SetPosition({1, 1, -10});
        return added;
    }

    // Flat colour over a rectangle of the world.
    static SpriteRenderer& AddBlock(const Rect& rect, const Color& color, Object* parent = nullptr) {
        SpriteRenderer& block = Scene::Create("block", parent).Add<SpriteRenderer>(Sprite::White());
        block.Owner().SetPosition({rect.Center(), 0});
        block.size = rect.Size();
        block.color = color;
        return block;
    }

    // Captures a whole frame at every call, so a test that reads many pixels should keep one
    // Bitmap instead.
    static Color PixelAt(int x, int y) { return Graphics::CaptureScene().Pixel({x, y}); }

    static constexpr Rect EVERYWHERE{{0, 0}, {2, 2}};
    Ref<Camera> camera;
};
