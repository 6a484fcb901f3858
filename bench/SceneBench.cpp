#include <benchmark/benchmark.h>

#include "platform/objects/Engine.h"
#include "platform/objects/Scene.h"
#include "support/TempFolder.h"

namespace {

class Spinner : public Component {
    void Update() override { Owner().SetRotation(float(Time::Now())); }
};

// A frame of 100 active objects, beside as many inactive ones as the argument says.
void FrameWithInactiveObjects(benchmark::State& state) {
    const TempFolder folder;
    Engine engine({.dataDir = folder.Path()});
    for (int i = 0; i < 100 + state.range(); ++i) {
        Object& object = Scene::Create("spinner");
        object.Add<Spinner>();
        object.SetActive(i < 100);
    }
    for (auto _ : state) engine.Frame(1.0 / 60);
}
BENCHMARK(FrameWithInactiveObjects)->Arg(0)->Arg(2000);

}  // namespace
