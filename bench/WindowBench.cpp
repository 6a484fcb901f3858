// The real program with a fresh or a full board, and the driver, beside a bare SDL and GL window (tools/bare-window)
// or that window filled from a texture (tools/textured-window). Each runs as a child process, on the display if there
// is one and otherwise on SDL's offscreen driver.

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "ChildProcess.h"
#include "Figures.h"
#include "FullBoard.h"
#include "platform/assets/Assets.h"
#include "platform/device/Preferences.h"
#include "presentation/frames/Tutorial.h"
#include "support/TempFolder.h"

namespace {

using Command = std::vector<std::string>;

constexpr std::string_view FIRST_FRAME = "The first frame is on screen";
constexpr double WATCHED_SECONDS = 5;

// A new game whose tutorial has been seen, ten seconds after its start.
void StageFreshBoard(const std::filesystem::path& folder) {
    Driver game({.dataDir = folder, .virtualUtc = double(std::time(nullptr))},
                [] { Preferences::SetInt(Tutorial::SHOWN_KEY, 1); });
    game.Wait(10);
    game.Quit();
}

// Sets a variable for the children started meanwhile, unless it is set already and not to be replaced.
class Variable {
public:
    Variable(const char* name, const std::string& value, bool replace = false) : name(name) {
        if (const char* const set = std::getenv(name)) {
            if (!replace) return;
            previous = set;
        }
        chosen = true;
        setenv(name, value.c_str(), 1);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() {
        if (!chosen) return;
        previous ? setenv(name, previous->c_str(), 1) : unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> previous;
    bool chosen = false;
};

// A new user's very first start: the game's kept programs (under XDG_CACHE_HOME) and the driver's shader cache are
// both empty, for the children started meanwhile.
class EmptyCaches {
public:
    EmptyCaches()
        : home("XDG_CACHE_HOME", folder.Path(), true), driver("MESA_SHADER_CACHE_DIR", folder / "mesa", true) {}

private:
    TempFolder folder;
    Variable home;
    Variable driver;
};

enum class Sound { Dummy, AsItComes };

// The command lines, and the saves that the game starts from.
class Programs {
public:
    explicit Programs(Sound sound = Sound::Dummy) {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (sound == Sound::Dummy) dummySound.emplace("SDL_AUDIODRIVER", "dummy");
        {
            FullBoard board;
            board.game.Quit();
            std::filesystem::copy(board.folder.Path(), fullSaves.Path());
        }
        StageFreshBoard(freshSaves.Path());
        for (const TempFolder* saves : {&fullSaves, &freshSaves}) {
            std::ofstream(*saves / "config.json") << R"({"ntp_host": "127.0.0.1"})";
        }
    }

    Command Bare() const { return {Assets::ProgramFolder() / "quorvant-bare-window"}; }
    Command Textured() const { return {Assets::ProgramFolder() / "quorvant-textured-window"}; }
    Command Game(bool fullBoard = true) const {
        Stage(fullBoard);
        return {Assets::ProgramFolder() / "quorvant", "--verbose", "--size=540x960",
                "--data-dir=" + playing.Path().string(), "--config=" + (playing / "config.json").string()};
    }
    Command Driver() const {
        Stage(true);
        return {Assets::ProgramFolder() / "quorvant-drive", "--data-dir=" + playing.Path().string()};
    }

private:
    // Each start plays from the staged saves, not from where the last one left off.
    void Stage(bool fullBoard) const {
        for (const auto& entry : std::filesystem::directory_iterator(playing.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        std::filesystem::copy((fullBoard ? fullSaves : freshSaves).Path(), playing.Path());
    }

    std::optional<Variable> dummySound;
    TempFolder fullSaves;
    TempFolder freshSaves;
    TempFolder playing;
};

double MillisecondsToFirstFrame(const Command& command, bool emptyCaches) {
    std::optional<EmptyCaches> caches;
    if (emptyCaches) caches.emplace();
    std::optional<ChildProcess> child;
    return MillisecondsOf([&] { child.emplace(command).WaitFor(FIRST_FRAME); });
}

// The first argument is 0 for SDL's dummy sound device, 1 for the sound as it comes: a real device, or on a machine
// without one, none. The second is 1 for the very first start, each run with caches of its own that start empty, where
// the driver compiles every shader variant anew for the game and for the floor alike.
void StartToFirstFrame(benchmark::State& state) {
    const Programs programs(state.range(0) == 0 ? Sound::Dummy : Sound::AsItComes);
    const bool emptyCaches = state.range(1) != 0;
    std::vector<double> game, bare;
    for (auto _ : state) {
        bare.push_back(MillisecondsToFirstFrame(programs.Bare(), emptyCaches));
        game.push_back(MillisecondsToFirstFrame(programs.Game(), emptyCaches));
    }
    state.SetLabel(AgainstFloor(Median(game), Median(bare), "ms", emptyCaches ? 1.6 : 1.7));
}
BENCHMARK(StartToFirstFrame)
    ->ArgNames({"soundAsItComes", "cachesEmpty"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

// The driver's whole run of "draw 1" and "quit", beside the bare window started, told to end once its first frame is
// on screen, and ended. Both are on SDL's offscreen driver, which the driver always uses.
void StartToExit(benchmark::State& state) {
    const Programs programs;
    const Variable offscreen("SDL_VIDEODRIVER", "offscreen");
    std::vector<double> driver, bare;
    for (auto _ : state) {
        bare.push_back(MillisecondsOf([&] {
            ChildProcess child(programs.Bare());
            child.WaitFor(FIRST_FRAME);
            child.AskToEnd();
            child.WaitForExit();
        }));
        const Command command = programs.Driver();
        driver.push_back(MillisecondsOf([&] {
            if (ChildProcess(command, "draw 1\nquit\n").WaitForExit() != 0)
                throw std::runtime_error("The driver failed");
        }));
    }
    state.SetLabel(AgainstFloor(Median(driver), Median(bare), "ms", 2.4));
}
BENCHMARK(StartToExit)->Iterations(9)->Unit(benchmark::kMillisecond);

struct Use {
    ChildProcess::CpuPercent cpu;
    double peakMegabytes;
};

Use UseOf(const Command& command) {
    const ChildProcess child(command);
    child.WaitFor(FIRST_FRAME);
    return {child.CpuOver(WATCHED_SECONDS), child.PeakMegabytes()};
}

void PeakMemory(benchmark::State& state) {
    const Programs programs;
    for (auto _ : state) {
        const double bare = UseOf(programs.Bare()).peakMegabytes;
        state.SetLabel(AgainstFloor(UseOf(programs.Game()).peakMegabytes, bare, "MB", 1.5));
    }
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

// While it plays, the game draws 60 frames a second and sleeps between them, so its use is that of its frames. Without
// a GPU most of that is the rasteriser's, and the floor is a window that fills itself from a texture as often. The
// argument is 0 for a fresh board, 1 for a full one. On a shared machine either figure can move by a tenth from one
// watch to the next, so the floor and the game take turns, and their medians are set side by side.
void CpuWhilePlaying(benchmark::State& state) {
    constexpr int TURNS = 3;
    const bool fullBoard = state.range() != 0;
    const Programs programs;
    for (auto _ : state) {
        std::vector<double> floor, game, mainThread;
        for (int turn = 0; turn < TURNS; ++turn) {
            floor.push_back(UseOf(programs.Textured()).cpu.whole);
            const Use use = UseOf(programs.Game(fullBoard));
            game.push_back(use.cpu.whole);
            mainThread.push_back(use.cpu.mainThread);
        }
        const auto [lowest, highest] = std::ranges::minmax(game);
        state.SetLabel(fmt::format("{} (the game {:.0f} to {:.0f}); the main thread sleeps {:.0f} % of the time",
                                   AgainstFloor(Median(game), Median(floor), "% of a core", fullBoard ? 2.5 : 2),
                                   lowest, highest, 100 - Median(mainThread)));
    }
}
BENCHMARK(CpuWhilePlaying)->ArgName("fullBoard")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

// Unmapping a window is how X minimises it.
void CpuWhileMinimised(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("needs an X display: run it under xvfb-run");
    const Programs programs;
    for (auto _ : state) {
        const ChildProcess child(programs.Game());
        child.WaitFor(FIRST_FRAME);
        const std::string minimise =
            fmt::format("xdotool search --all --pid {} --name Quorvant windowunmap", child.Id());
        if (std::system(minimise.c_str()) != 0) return state.SkipWithError("xdotool could not minimise the window");
        child.CpuOver(1);  // pausing saves the game
        state.SetLabel(AgainstLimit(child.CpuOver(WATCHED_SECONDS).whole, "% of a core", 1));
    }
}
BENCHMARK(CpuWhileMinimised)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
