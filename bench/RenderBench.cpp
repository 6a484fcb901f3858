/*
 * Measures how long the renderer takes to build and draw a crowded scene, to draw the first frame
 * of a new engine, and to rasterise one glyph. The scene benchmarks share Crowd, which brings up
 * an engine of its own and fills it with objects.
 */
#include <benchmark/benchmark.h>

#include "platform/objects/Engine.h"
#include "platform/objects/Random.h"
#include "platform/objects/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Fonts.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "support/TempFolder.h"

namespace {

// The crowd has to be batched into this few calls, or DrawThousandSpritesAndLabels reports an
// error.
constexpr int MAX_DRAW_CALLS = 4;

// 1,000 sprites and labels on the screen, shuffled across sorting layers, atlas pages and blend modes.
class Crowd {
public:
    // The members are built before this body runs, so the engine is already up when the first
    // object is created.
    Crowd() {
        constexpr std::array SPRITES{"effects/star", "icons/coin", "cannons/wood/piece_01", "effects/spark"};
        const Rect view = Scene::Create("camera").Add<Camera>().VisibleRect();
        for (int i = 0; i < 1000; ++i) {
            Object& object = Scene::Create("thing");
            object.SetPosition({Random::Range(view.min.x, view.max.x), Random::Range(view.min.y, view.max.y), 0});
            if (i % 5 == 0) {
                last = &object.Add<WorldText>(TextStyle::Outlined(24), std::to_string(i) + "K");
            } else {
                // Every fifth object is a label, which makes 200 labels and 800 sprites. Object 6
                // gets SPRITES[2].
                last = &object.Add<SpriteRenderer>(SPRITES[i % SPRITES.size()]);
            }
            last->SetSorting(SORTING_LAYERS[i % SORTING_LAYERS.size()], Random::Range(0, 20));
            last->GetMaterial().additive = i % 7 == 0;
        }
    }

    // Toggling the last object alone changes the scene, while the rest of the crowd stays as it
    // was.
    void Rearrange() const { last->SetEnabled(!last->Enabled()); }

private:
    // The folder comes before the engine, so it exists when the engine starts and is removed only
    // after the engine has gone.
    TempFolder folder;
    Engine engine{{.dataDir = folder.Path()}};
    Renderer* last = nullptr;
};

// The argument says whether the scene changes every frame, so that the order is gathered and sorted again.
void BuildThousandSpritesAndLabels(benchmark::State& state) {
    const Crowd crowd;
    // One build outside the loop keeps the first-time work out of the figure.
    Graphics::BuildScene();
    for (auto _ : state) {
        if (state.range()) crowd.Rearrange();
        Graphics::BuildScene();
    }
}
BENCHMARK(BuildThousandSpritesAndLabels)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void DrawThousandSpritesAndLabels(benchmark::State& state) {
    const Crowd crowd;
    Graphics::DrawSceneOffscreen();
    for (auto _ : state) Graphics::DrawSceneOffscreen();
    state.counters["drawCalls"] = Graphics::DrawCalls();
    if (Graphics::DrawCalls() > MAX_DRAW_CALLS) state.SkipWithError("too many draw calls");
}
BENCHMARK(DrawThousandSpritesAndLabels)->UseRealTime()->Unit(benchmark::kMillisecond);

// The context, the shader, the atlas, the font and the first glyphs.
void DrawTheFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        // A new Crowd in each round brings a new engine, so its setup and teardown are timed with
        // the frame.
        const Crowd crowd;
        Graphics::DrawSceneOffscreen();
    }
}
BENCHMARK(DrawTheFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void RasterizeAGlyph(benchmark::State& state) {
    Fonts fonts;
    const Glyph& glyph = fonts.GlyphFor(char32_t(state.range()), Typeface::Chinese);
    // The glyph is looked up once above, so only the rasterising is timed.
    for (auto _ : state) benchmark::DoNotOptimize(glyph.font->Rasterize(glyph));
}
BENCHMARK(RasterizeAGlyph)->Arg(U'S')->Arg(U'器')->Unit(benchmark::kMicrosecond);

}  // namespace
