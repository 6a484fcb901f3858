#include <algorithm>

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "drive/Driver.h"
#include "foundation/storage/PersistentDataStorage.h"
#include "foundation/storage/Settings.h"
#include "game/board/Board.h"
#include "game/startup/Constants.h"
#include "platform/device/Preferences.h"
#include "platform/render/Graphics.h"
#include "platform/serialization/RecordTable.h"
#include "presentation/frames/Tutorial.h"
#include "support/TempFolder.h"

namespace {

// One cannon of every level, against a monster that they will not beat.
void StageFullBoard() {
    std::vector<Card::Data> cards;
    std::vector<Board::CellData> cells;
    for (int i = 0; i < Constants::MAX_CARD_LEVEL; ++i) {
        cards.push_back({.level = i + 1, .revealed = true});
        cells.push_back({.cardIndex = i, .locked = false});
    }
    const Board::Data board{Constants::MAX_ROWS, Constants::MAX_COLUMNS, int(cells.size()) - 1, cards, cells};
    PersistentDataStorage::Instance().Set(Board::_Key, StoredValue::From(board));
    Kestrom::Settings::SetCurrentLevel(500);
    Preferences::SetInt(Tutorial::SHOWN_KEY, 1);
}

// A frame of the whole game with 36 cannons firing. Of the 16.7 ms that a frame has, its logic may take 1 %, and 3 %
// with the draw list; the median frame allocates nothing, and drawing takes at most 10 calls.
void FrameOfAFullBoard(benchmark::State& state) {
    const bool withDrawList = state.range() != 0;
    const TempFolder folder;
    Driver game({.dataDir = folder.Path(), .virtualUtc = 1'800'000'000}, StageFullBoard);
    game.Wait(10);
    game.Draw(1);
    state.counters["draw calls"] = Graphics::DrawCalls();

    std::vector<int64_t> allocations;
    allocations.reserve(state.max_iterations);
    for (auto _ : state) {
        const int64_t before = AllocationCount();
        game.RunFrames(1);
        if (withDrawList) Graphics::BuildScene();
        allocations.push_back(AllocationCount() - before);
    }
    std::ranges::sort(allocations);
    state.counters["median allocations"] = double(allocations[allocations.size() / 2]);
}
BENCHMARK(FrameOfAFullBoard)->ArgName("drawList")->Arg(0)->Arg(1)->Iterations(3600)->Unit(benchmark::kMicrosecond);

}  // namespace
