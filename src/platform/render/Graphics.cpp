/*
 * Builds draw lists and hands them to the Batcher, for the window or offscreen. Scenes share one
 * list in the engine's state, which each build overwrites, while a sprite gets a list of its own,
 * so DrawCalls still tells of the last scene after a sprite's capture.
 */
#include "platform/render/Graphics.h"

#include "platform/objects/EngineState.h"
#include "platform/render/Batcher.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/Sheet.h"

namespace {

struct SceneList {
    DrawList list;
};

}  // namespace

const DrawList& Graphics::BuildScene(int2 size) {
    DrawList& list = EngineState<SceneList>().list;
    DrawOrder::Current().Build(list, size);
    return list;
}

void Graphics::DrawScene(int2 origin, int2 size) {
    EngineState<Batcher>().DrawToWindow(BuildScene(size), origin);
}

void Graphics::DrawSceneOffscreen(int2 size) {
    EngineState<Batcher>().DrawOffscreen(BuildScene(size));
}

Bitmap Graphics::CaptureScene(int2 size) {
    DrawSceneOffscreen(size);
    return EngineState<Batcher>().ReadOffscreen();
}

namespace {

DrawList SpriteList(const Sprite& sprite, int2 size, const Color& background) {
    DrawList list;
    list.background = background.WithAlpha(1);
    const float2 scale = float2(size) / sprite.size;
    // The smaller scale keeps the whole sprite in view: one of 2 × 1 in 100 × 100 pixels has
    // scales 50 and 100, and fills 100 × 50.
    const Rect fitted = Rect::Around(float2(size) / 2.0f, sprite.size * std::min(scale.x, scale.y));
    Sheet::Current().Accommodate([&] {
        list.Reset(size);
        list.AddStretched(sprite, fitted, {}, {});
    });
    return list;
}

}  // namespace

void Graphics::PlaceForCapture(const Sprite& sprite, int2 size) {
    // The list is dropped; what counts is the place taken on the sheet.
    SpriteList(sprite, size, {});
}

Bitmap Graphics::CaptureSprite(const Sprite& sprite, int2 size, const Color& background) {
    const DrawList list = SpriteList(sprite, size, background);
    Batcher& batcher = EngineState<Batcher>();
    batcher.DrawOffscreen(list);
    return batcher.ReadOffscreen();
}

int Graphics::DrawCalls() {
    return EngineState<SceneList>().list.DrawCalls();
}
