#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "drive/LocalTimeServer.h"
#include "platform/device/DataFolder.h"
#include "platform/objects/Engine.h"

// The real game with no display and no sound, played through its own input in frames of exactly 1/60 s. Points are
// screen pixels from the bottom left. Destroying the driver without Quit is as if the process were killed.
class Driver {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    // Starts the game and runs its first frame. `prepare` runs before the scene is built, to stage a test's state.
    explicit Driver(const EngineOptions& options, const Action& prepare = {});

    // These give the point to press, and throw std::invalid_argument when there is no such thing.
    static float2 Cell(int row, int column);
    static float2 Ui(std::string_view controlName);

    void Wait(double seconds);
    void RunFrames(int count);
    void Draw(int frames);
    static void Shot(const std::filesystem::path& file);

    void Tap(float2 point);
    void Drag(float2 from, float2 to);
    void Press(float2 point);
    void Move(float2 point);
    void Release();
    void Reveal(std::string_view controlName);
    void Type(std::string text);
    void Back();

    void Pause() { engine.Pause(); }
    void Resume() { engine.Resume(); }
    void Away(double seconds);
    void Quit() { engine.Close(); }

    bool Exited() const { return engine.Quitting(); }

private:
    void RunFrame(const Action& draw = {});

    DataFolder claim;
    Engine engine;
    LocalTimeServer timeServer;
    float2 pointer;
};
