#pragma once

#include <functional>
#include <string>
#include <thread>

#include "platform/objects/Math.h"

struct SDL_Window;

// SDL's video, a window and its OpenGL ES 3.0 context. A host that wants a real window makes one before the engine
// first draws; otherwise Graphics makes a hidden one then. No display or no GL is a FatalError.
class GlContext {
public:
    // Needs no display.
    GlContext();

    // A resizable window, centred and still hidden: show it (SDL_ShowWindow) once it is sized and has a frame.
    GlContext(const std::string& title, int2 size);

    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    static bool Exists();
    // Whether the current context's driver offers an OpenGL ES extension.
    static bool Offers(const char* extension);

    // Mesa's software rasteriser otherwise starts a thread for every core, and where there are many, handing out a
    // frame costs more than it saves: one for every so many pixels of `size` keeps a frame of the game well inside its
    // 1/60 s. A number that the user has set stands, and a GPU's driver ignores it. The driver reads it as a context is
    // made, and it is gone again after that, so that no program started later inherits it. A context sets it for
    // itself; a host that runs other threads meanwhile, which may read the environment, sets it around them.
    class RasterThreads {
    public:
        explicit RasterThreads(int2 size);
        RasterThreads(const RasterThreads&) = delete;
        RasterThreads& operator=(const RasterThreads&) = delete;
        ~RasterThreads();

    private:
        bool chosen;
    };

    // Runs `work` on a thread of its own, with a second context current there on the current context's window. That
    // window's own context draws nothing into it, and does not present it, until the thread is joined. Only X11's GLX
    // lets a window be current on two threads: elsewhere, or where the second context cannot be made, nothing runs.
    static std::jthread Aside(std::function<void()> work);

    SDL_Window* Window() const { return window; }
    int2 DrawableSize() const;
    void Present() const;

private:
    void StartVideo();
    void Open(const std::string& title, int2 size);
    [[noreturn]] void Fail(const std::string& problem);
    void Close();

    bool videoStarted = false;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};
