#include <exception>
#include <optional>
#include <random>
#include <thread>

#include "platform/device/CommandLine.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Window.h"
#include "platform/render/DriverDiskCache.h"
#include "scene/MainScene.h"

int main(int argc, char** argv) {
    return CommandLine::Report("quorvant", [&] {
        std::optional<CommandLine> line = CommandLine::Parse(CommandLine::Program::Game, argc, argv);
        if (!line) return;
        EngineOptions& options = line->options;
        if (options.dataDir.empty()) options.dataDir = DataFolder::Default();
        options.cacheDir = DataFolder::Cache();

        const DataFolder claim(options.dataDir);
        options.screenSize = Window::ScreenSize(line->size);
        options.language = Window::SystemLanguage();
        options.seed = std::random_device()();
        options.isolated = false;

        // The scene is built while the window and its GL context open, which takes the graphics driver a while. The
        // engine ends before the window, whose context its drawing needs. SDL's video starts before the build, since
        // opening the display can fork a helper process, which must not happen beside a thread that allocates.
        std::optional<Window> window;
        std::optional<Engine> engine;
        {
            const GlContext::RasterThreads rasterThreads(options.screenSize);
            const DriverDiskCache driverCache;
            const GlContext::Video video;
            std::exception_ptr failure;
            std::jthread builder([&] {
                try {
                    engine.emplace(options);
                    engine->LoadScene(&BuildMainScene);
                } catch (...) {
                    failure = std::current_exception();
                }
            });
            window.emplace("Quorvant", line->size);
            builder.join();
            if (failure) std::rethrow_exception(failure);
        }
        window->Run(*engine);
    });
}
