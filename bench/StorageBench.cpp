/*
 * Measures arithmetic on the secured number types, with the allocations it makes, and the encoding
 * of four save files read from the midgame fixtures.
 */
#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "foundation/storage/IDataPersistent.h"
#include "foundation/storage/SecuredDouble.h"
#include "foundation/storage/SecuredLong.h"
#include "platform/assets/Assets.h"
#include "platform/device/Files.h"
#include "platform/serialization/Nrbf.h"
#include "platform/serialization/StoredDictionary.h"

namespace {

void MaskedArithmetic(benchmark::State& state) {
    SecuredDouble gold = 1;
    SecuredLong gems = 0;
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = AllocationCount();
        // The cap keeps long runs finite: from 1, gold goes to 4.01 and reaches 1e100 after some
        // 22,600 rounds, where it stays.
        gold = SecuredDouble::Min(gold * 1.01 + 3, 1e100);
        ++gems;
        benchmark::DoNotOptimize(gold);
        benchmark::DoNotOptimize(gems);
        allocations += AllocationCount() - before;
    }
    // This is the total over all iterations, not the mean, so even one allocation in a long run
    // shows.
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(MaskedArithmetic);

// Stands for the achievements' record, of which only the name is needed here.
struct AchievementRecord {
    // The table is built on the first call and shared from then on.
    static const RecordTable& Table() {
        static const auto table = RecordTable::Class<AchievementRecord>("Achievement+PersistentData", {});
        return table;
    }
};

// A missing fixture throws at `value()`. Value must suit the records in the file, since the
// decoded data is converted to a dictionary of it.
template <class Value>
StoredDictionary<Value> Midgame(const char* name) {
    const std::string bytes = Files::Read(Assets::ProgramFolder() / "fixtures/midgame" / name).value();
    return Nrbf::Read(bytes).As<StoredDictionary<Value>>();
}

void EncodeTheFourSaveFiles(benchmark::State& state) {
    const auto run = Midgame<AbstractPersistentData>("data.dat");
    const auto lasting = Midgame<AbstractPersistentData>("data2.dat");
    const auto settings = Midgame<StoredValue>("setting.dat");
    const auto achievements = Midgame<AchievementRecord>("achievements.dat");
    // The conversion to a StoredValue is timed along with the writing. Using the sizes keeps the
    // work from being optimised away.
    const auto encode = [](const auto& dictionary) { return Nrbf::Write(StoredValue::From(dictionary)).size(); };
    for (auto _ : state) {
        benchmark::DoNotOptimize(encode(run) + encode(lasting) + encode(settings) + encode(achievements));
    }
}
BENCHMARK(EncodeTheFourSaveFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
