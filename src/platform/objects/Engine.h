#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/objects/Event.h"
#include "platform/objects/Math.h"

class Scene;

// What a host (the desktop program, the driver, a test) decides about one run of the game.
struct EngineOptions {
    std::filesystem::path dataDir;     // saves, preferences and the log
    std::filesystem::path cacheDir;    // what can be made again, such as the compiled shader; nothing kept when empty
    std::filesystem::path configFile;  // overrides of the settings; none when empty
    int2 screenSize{540, 960};         // pixels, fixed for the run
    std::string language = "en";       // the system's, as two letters
    uint64_t seed = 1;
    double virtualUtc = 0;  // above 0: the device clock starts at this second and moves only with the frames
    bool isolated = true;   // open nothing outside the process, and let every run come out the same
    bool debug = false;     // the developers' tools exist
    bool verbose = false;   // the log also goes to standard error
};

// One run of the game: its scene, its clocks and all its EngineState. The host feeds it frames. Only one exists at a
// time, and a new one starts as clean as a new process.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    static bool Exists();
    static const EngineOptions& Options() { return Current().options; }

    // Builds and wakes the scene. Scene::Reload runs the same builder again.
    void LoadScene(Action builder);

    // Runs one frame that stands for `seconds` of real time, calling `draw` at the moment to draw it.
    void Frame(double seconds, const Action& draw = {});

    bool Paused() const { return paused; }
    void Pause();
    void Resume();

    // Lets real time and the device clock move on without a frame, as they do while the game is paused.
    void PassTime(double seconds);

    // What the host does when the player closes the window.
    void Close();

    // The game ends itself: the host stops after this frame, and nothing more is saved.
    void Quit() { quitting = true; }
    bool Quitting() const { return quitting; }

    // For services that work outside the scene: each frame before any component, and after each PassTime.
    Event<> FrameBegan;
    Event<> TimePassed;

    int targetFrameRate = 60;
    bool keepScreenAwake = false;

private:
    friend class Scene;

    void Shutdown();

    EngineOptions options;
    std::unique_ptr<Scene> scene;
    bool paused = false;
    bool quitting = false;
};
