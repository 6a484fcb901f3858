#include <random>

#include "platform/device/CommandLine.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Window.h"
#include "scene/MainScene.h"

int main(int argc, char** argv) {
    return CommandLine::Report("quorvant", [&] {
        std::optional<CommandLine> line = CommandLine::Parse(CommandLine::Program::Game, argc, argv);
        if (!line) return;
        EngineOptions& options = line->options;
        if (options.dataDir.empty()) options.dataDir = DataFolder::Default();
        options.cacheDir = DataFolder::Cache();

        const DataFolder claim(options.dataDir);
        Window window("Quorvant", line->size);
        options.screenSize = window.ScreenSize();
        options.language = Window::SystemLanguage();
        options.seed = std::random_device()();
        options.isolated = false;

        Engine engine(options);
        engine.LoadScene(&BuildMainScene);
        window.Run(engine);
    });
}
