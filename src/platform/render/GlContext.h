#pragma once

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/objects/Math.h"

struct SDL_Window;

// SDL's video, a window and its OpenGL ES 3.0 context. A host that wants a real window makes one before the engine
// first draws; otherwise Graphics makes a hidden one then. No display or no GL is a FatalError.
class GlContext {
public:
    // Needs no display.
    GlContext();

    // A resizable window of `size`, centred and still hidden: show it (SDL_ShowWindow) once it has a frame.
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

    // SDL's video on the desktop's display, X11 or Wayland, which a window needs. A host may start it before threads
    // of its own, and before it knows the window's size: SDL starts a helper process as it opens the display where
    // there is no session bus, and the display's size is known from then on. No display, or an X server without GLX,
    // is a FatalError, which a host that starts the video first meets before it has done anything else.
    class Video {
    public:
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();

        // Where windows may open on the first display, or nothing when SDL cannot tell.
        static std::optional<int2> Room();
    };

    // Threads that each draw with a context of their own, current on a hidden window of 1 × 1 in the format of the
    // current context's window, and so in its variants of shaders. Binding a shown window from another context would
    // make the driver replace that window's buffers under the context that presents into it. The contexts are made and
    // deleted one at a time, as SDL sets the display's error handler around either for the whole process. Only X11's
    // GLX lets them be made beside the current one: elsewhere, or where a context cannot be made, nothing runs.
    class Aside {
    public:
        Aside();
        Aside(const Aside&) = delete;
        Aside& operator=(const Aside&) = delete;
        // Joins the threads.
        ~Aside();

        void Run(std::function<void()> work);

    private:
        SDL_Window* window = nullptr;
        std::vector<std::jthread> threads;
    };

    SDL_Window* Window() const { return window; }
    int2 DrawableSize() const;
    void Present() const;

private:
    void StartVideo();
    void Open(const std::string& title, int2 size);
    [[noreturn]] void Fail(const std::string& problem);
    void Close();

    std::optional<Video> video;  // for a window on the display
    bool videoStarted = false;   // offscreen
    SDL_Window* window = nullptr;
    void* context = nullptr;
};
