// The real program with a fresh or a full board, beside a bare SDL and GL window (tools/bare-window) or that window
// filled from a texture (tools/textured-window). Each runs as a child process, on the display if there is one and
// otherwise on SDL's offscreen driver.

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "ChildProcess.h"
#include "Figures.h"
#include "FullBoard.h"
#include "platform/assets/Assets.h"
#include "platform/device/Preferences.h"
#include "presentation/frames/Tutorial.h"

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

// The command lines, and the saves that the game starts from.
class Programs {
public:
    Programs() {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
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
    // Each start plays from the staged saves, not from where the last one left off.
    Command Game(bool fullBoard = true) const {
        for (const auto& entry : std::filesystem::directory_iterator(playing.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        std::filesystem::copy((fullBoard ? fullSaves : freshSaves).Path(), playing.Path());
        return {Assets::ProgramFolder() / "quorvant", "--verbose", "--size=540x960",
                "--data-dir=" + playing.Path().string(), "--config=" + (playing / "config.json").string()};
    }

private:
    TempFolder fullSaves;
    TempFolder freshSaves;
    TempFolder playing;
};

double MillisecondsToFirstFrame(const Command& command) {
    std::optional<ChildProcess> child;
    return MillisecondsOf([&] { child.emplace(command).WaitFor(FIRST_FRAME); });
}

void StartToFirstFrame(benchmark::State& state) {
    const Programs programs;
    std::vector<double> game, bare;
    for (auto _ : state) {
        bare.push_back(MillisecondsToFirstFrame(programs.Bare()));
        game.push_back(MillisecondsToFirstFrame(programs.Game()));
    }
    state.SetLabel(AgainstFloor(Median(game), Median(bare), "ms", 3));
}
BENCHMARK(StartToFirstFrame)->Iterations(9)->Unit(benchmark::kMillisecond);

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
        state.SetLabel(AgainstFloor(UseOf(programs.Game()).peakMegabytes, bare, "MB", 2));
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
