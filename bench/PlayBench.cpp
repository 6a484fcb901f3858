#include <numeric>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include "Allocations.h"
#include "Figures.h"
#include "FullBoard.h"
#include "foundation/storage/Settings.h"
#include "game/startup/GameSave.h"
#include "platform/device/Files.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"

namespace {

constexpr double FRAME_MILLISECONDS = 1000.0 / Driver::FRAMES_PER_SECOND;
constexpr std::array SHOP_BUTTONS{"BottomBanner.ShowCardShopPopup", "BottomBanner.ShowGemShopPopup"};

double ThreadMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}

// A minute of the whole game with 36 cannons firing: its logic alone, or with the draw list. They fire together every
// few seconds, so the slowest frames tell what a volley costs.
void FrameOfAFullBoard(benchmark::State& state) {
    const bool withDrawList = state.range() != 0;
    FullBoard board;
    Graphics::BuildScene();

    std::vector<double> allocations, shares;
    for (auto _ : state) {
        const double start = ThreadMilliseconds();
        const int64_t before = AllocationCount();
        board.game.RunFrames(1);
        if (withDrawList) Graphics::BuildScene();
        allocations.push_back(double(AllocationCount() - before));
        shares.push_back((ThreadMilliseconds() - start) / FRAME_MILLISECONDS * 100);
    }
    const double mean = std::reduce(shares.begin(), shares.end()) / double(shares.size());
    state.SetLabel(fmt::format("{}, 99th percentile {:.2f} %, {}",
                               AgainstLimit(mean, "% of a 60 Hz frame", withDrawList ? 3 : 1), Percentile(shares, 99),
                               AgainstLimit(Median(allocations), "allocations in the median frame", 0)));
}
BENCHMARK(FrameOfAFullBoard)->ArgName("drawList")->Arg(0)->Arg(1)->Iterations(3600)->Unit(benchmark::kMicrosecond);

// Calls `visit` with the index and the depth of each pixel whose centre lies in one of the triangles.
template <class Visit>
void Rasterise(const DrawList& list, const std::vector<uint32_t>& indices, const Visit& visit) {
    const int2 size = list.Size();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const DrawList::Vertex& a = list.Vertices()[indices[i]];
        const float2 p = a.position;
        const float2 q = list.Vertices()[indices[i + 1]].position;
        const float2 r = list.Vertices()[indices[i + 2]].position;
        const int2 low = glm::clamp(int2(glm::floor(glm::min(p, glm::min(q, r)))), int2(0), size);
        const int2 high = glm::clamp(int2(glm::ceil(glm::max(p, glm::max(q, r)))), int2(0), size);
        const auto side = [](float2 from, float2 to, float2 point) {
            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        };
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const float2 centre(float(x) + 0.5f, float(y) + 0.5f);
                const float u = side(p, q, centre), v = side(q, r, centre), w = side(r, p, centre);
                if ((u >= 0 && v >= 0 && w >= 0) || (u <= 0 && v <= 0 && w <= 0)) {
                    visit(size_t(y) * size_t(size.x) + size_t(x), a.depth);
                }
            }
        }
    }
}

// How many times over the pixels that are shaded cover the screen, which is what a software rasteriser pays for. Where
// a nearer opaque triangle lies, the depth test spares the others.
double Overdraw(const DrawList& list) {
    std::vector<float> nearest(size_t(list.Size().x) * size_t(list.Size().y), 1);
    Rasterise(list, list.OpaqueIndices(),
              [&](size_t pixel, float depth) { nearest[pixel] = std::min(nearest[pixel], depth); });
    double shaded = 0;
    Rasterise(list, list.OpaqueIndices(), [&](size_t pixel, float depth) { shaded += depth <= nearest[pixel]; });
    Rasterise(list, list.Indices(), [&](size_t pixel, float depth) { shaded += depth < nearest[pixel]; });
    return shaded / double(nearest.size());
}

// Through GL, with no shop open (0), the card shop (1) or the gem shop (2). The CPU time is that of all threads.
void DrawAFullBoard(benchmark::State& state) {
    FullBoard board;
    if (state.range() > 0) board.game.Tap(Driver::Ui(SHOP_BUTTONS[size_t(state.range() - 1)]));
    board.game.Draw(Driver::FRAMES_PER_SECOND);

    int calls = 0;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.push_back(MillisecondsOf([&] { board.game.Draw(1); }));
        calls = std::max(calls, Graphics::DrawCalls());
    }
    const bool shop = state.range() > 0;
    state.SetLabel(fmt::format("{}, {}, 99th percentile {:.1f} ms", AgainstLimit(calls, "draw calls", shop ? 20 : 10),
                               AgainstLimit(Overdraw(Graphics::BuildScene()), "overdraw", shop ? 3.5 : 2),
                               Percentile(milliseconds, 99)));
}
BENCHMARK(DrawAFullBoard)
    ->ArgName("shop")
    ->DenseRange(0, SHOP_BUTTONS.size())
    ->Iterations(120)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The least that leaves a file whole, old or new, when the power fails.
bool ReplaceDurably(const std::filesystem::path& path) {
    static constexpr std::array<char, 1024> BYTES{};
    const std::string temporary = path.string() + ".tmp";
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int folder = open(path.parent_path().c_str(), O_RDONLY);
    const bool replaced = write(file, BYTES.data(), BYTES.size()) > 0 && fsync(file) == 0 &&
                          rename(temporary.c_str(), path.c_str()) == 0 && fsync(folder) == 0;
    close(file);
    close(folder);
    return replaced;
}

// The folders are temporary ones: point TMPDIR at the disk that is to be measured.
void SaveTheWholeGame(benchmark::State& state) {
    FullBoard board;
    const TempFolder floorFolder;
    int files = 0;
    Files::SetHook([&files](Files::Step step, const Files::Path& file) {
        files += step == Files::Step::Write && file.filename() != Files::Transaction::RECORD_NAME;
    });

    std::vector<double> saves, floors;
    for (auto _ : state) {
        board.game.Wait(1);
        files = 0;
        saves.push_back(MillisecondsOf(GameSave::Run));
        floors.push_back(MillisecondsOf([&] {
            for (int i = 0; i < files; ++i) {
                if (!ReplaceDurably(floorFolder / std::to_string(i))) throw std::runtime_error("The disk failed");
            }
        }));
    }
    Files::SetHook({});
    state.SetLabel(fmt::format("{} files in {}", files, AgainstFloor(Median(saves), Median(floors), "ms", 1.5)));
}
BENCHMARK(SaveTheWholeGame)->Iterations(51)->Unit(benchmark::kMillisecond);

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// The board fights its way up from the first stage and then farms; once a minute a shop is opened, drawn and closed.
// It takes minutes, so `make bench` leaves it to `make bench-long`.
void LongMemoryOverADay(benchmark::State& state) {
    FullBoard board(1);
    std::vector<double> hourly;
    for (auto _ : state) {
        for (size_t minute = 0; minute < 60; ++minute) {
            board.game.Draw(1);
            board.game.Tap(Driver::Ui(SHOP_BUTTONS[minute % SHOP_BUTTONS.size()]));
            board.game.Wait(1);
            board.game.Draw(1);
            board.game.Back();
            board.game.Wait(59);
        }
        hourly.push_back(HeapMegabytes());
    }
    state.SetLabel(
        fmt::format("heap in use after 1, 6, 12 and 24 hours: {:.2f}, {:.2f}, {:.2f} and {:.2f} MB; stage {}",
                    hourly[0], hourly[5], hourly[11], hourly[23], Kestrom::Settings::CurrentLevel()));
}
BENCHMARK(LongMemoryOverADay)->Iterations(24)->Unit(benchmark::kSecond);

}  // namespace
