/*
 * Starts and ends one run, and turns each call of the host into an ordered series of steps on the
 * clocks, input, scene and log. A single pointer names the live engine, from early in the
 * constructor until the last line of Shutdown. Service handlers, pointer input, layout and drawing
 * run under Guarded, so a frame outlives their exceptions unless one is a FatalError.
 */
#include "platform/objects/Engine.h"

#include <stdexcept>

#include "platform/assets/AppSettings.h"
#include "platform/device/Files.h"
#include "platform/device/FolderPlugin.h"
#include "platform/input/Input.h"
#include "platform/objects/EngineState.h"
#include "platform/objects/Guarded.h"
#include "platform/objects/Log.h"
#include "platform/objects/Random.h"
#include "platform/objects/Scene.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Pointer.h"

namespace {

constinit Engine* current = nullptr;

}  // namespace

Engine::Engine(EngineOptions startOptions) : options(std::move(startOptions)), scene(std::make_unique<Scene>()) {
    if (current) throw std::logic_error("An engine is already running");
    ReleaseEngineState();
    current = this;
    Time::Reset(options.virtualUtc);
    Random::Seed(options.seed);

    // A folder that cannot be made shows up later as saves that fail, which the game survives.
    std::error_code ignored;
    std::filesystem::create_directories(options.dataDir, ignored);
    Log::Open(options.dataDir / "quorvant.log", options.verbose);
    try {
        Files::Transaction::Recover(options.dataDir);
        Files::RemoveUnfinished(options.dataDir / TEMPORARY_FOLDER);
        AppSettings::Load(options.configFile);
    } catch (...) {
        // A constructor that throws gets no destructor call, so `current` would stay set and block
        // the next engine.
        Shutdown();
        throw;
    }
}

Engine::~Engine() {
    Shutdown();
}

void Engine::Shutdown() {
    // The roots go first, while the engine state, the log and `current` still exist for their
    // OnDestroy hooks.
    scene->DestroyRoots(true);
    scene->FreeDestroyed();
    ReleaseEngineState();
    Time::Reset(0);
    Log::Close();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::LoadScene(Action builder) {
    scene->Load(std::move(builder));
}

void Engine::Frame(double seconds, const Action& draw) {
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    Guarded("a service", FrameBegan);
    scene->RunStarts();
    Guarded("the pointer", Pointer::Dispatch);
    scene->RunUpdates();
    // After the updates and before drawing, so that the picture shows this frame's changes laid
    // out.
    Guarded("layout", Layout::ApplyAll);
    Guarded("drawing", draw);
    scene->EndFrame();
}

void Engine::Pause() {
    if (std::exchange(paused, true)) return;
    scene->Pause();
}

void Engine::Resume() {
    if (!std::exchange(paused, false)) return;
    scene->Resume();
}

void Engine::PassTime(double seconds) {
    Time::PassRealTime(seconds);
    Guarded("a service", TimePassed);
}

// Pauses even a paused game: what OnQuit banks has to be saved.
void Engine::Close() {
    // Quit sets the same flag, so a Close after it announces nothing and pauses nothing.
    if (std::exchange(quitting, true)) return;
    scene->AnnounceQuit();
    paused = true;
    scene->Pause();
}
