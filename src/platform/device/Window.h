#pragma once

#include <optional>
#include <string>

#include "platform/render/GlContext.h"

class Engine;
union SDL_Event;

// The desktop window and the loop that feeds an engine from it. The mouse is the touch, Escape the back key, and
// minimising pauses. The game keeps the shape it started with, scaled and letterboxed into whatever the window becomes.
class Window {
public:
    // Without a size the window is 9:16. Either way it is fitted to the display.
    Window(const std::string& title, std::optional<int2> wantedSize);

    // The shape that the game is laid out for, which the window's own size never changes.
    static int2 ScreenSize(std::optional<int2> wantedSize);

    // The two letters of the user's language.
    static std::string SystemLanguage();

    // Returns when the window is closed, the process is told to end, or the game ends itself.
    void Run(Engine& engine);

private:
    void RunFrame(Engine& engine);
    void WaitWhilePaused(Engine& engine);
    void SleepUntilNextFrame(int framesPerSecond);
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindowChange(int change, Engine& engine);
    void Draw();
    void ShowIcon() const;
    double TakeElapsed();

    // The window's size as it opens, on SDL's video.
    static int2 FittedSize(std::optional<int2> wantedSize);
    Rect Viewport() const;
    float2 ToScreen(int x, int y) const;

    GlContext::Video video;  // which tells the display's size before the window opens
    GlContext context;
    int2 screenSize;
    double lastTick = 0;
    double nextFrame = 0;
    bool drawn = false;  // in the frame that runs
    bool presented = false;
    std::optional<float2> heldAt;
};
