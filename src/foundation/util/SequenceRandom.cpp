/*
 * Keeps the numbers not yet dealt in `indexes`; each draw removes one and Reset puts them all
 * back.
 */
#include "foundation/util/SequenceRandom.h"

#include <numeric>

#include "foundation/util/CLog.h"
#include "platform/objects/Random.h"

namespace vek {

int SequenceRandom::RandomPop() {
    if (!IsReady()) {
        CLog::Err(*this, "Popped all items");
        return -1;
    }
    // The upper bound is exclusive, so the iterator stays within the list.
    const auto drawn = indexes.begin() + Random::Range(0, int(indexes.size()));
    const int number = *drawn;
    indexes.erase(drawn);
    return number;
}

void SequenceRandom::Reset(int newCount) {
    if (newCount > 0) count = newCount;
    indexes.resize(count);
    // Overwrites what was left, so a reset midway starts a full deal.
    std::iota(indexes.begin(), indexes.end(), 0);
}

}  // namespace vek
