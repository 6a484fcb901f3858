#pragma once

#include <vector>

namespace vek {

// Deals the numbers from 0 to count - 1 in random order, each once.
class SequenceRandom {
public:
    explicit SequenceRandom(int count) { Reset(count); }

    bool IsReady() const { return !indexes.empty(); }
    int RandomPop();  // -1, with an error, when none is left

    // Refills; the count stays unless `newCount` is above 0.
    void Reset(int newCount = 0);

private:
    int count = 0;
    std::vector<int> indexes;
};

}  // namespace vek
