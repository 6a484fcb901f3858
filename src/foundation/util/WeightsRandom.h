#pragma once

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "platform/objects/Random.h"
#include "platform/serialization/Format.h"

namespace vek {

// Draws an index with a chance in proportion to its weight.
template <class Weight>
class WeightsRandom {
public:
    explicit WeightsRandom(std::vector<Weight> weights) : thresholds(std::move(weights)) {
        std::partial_sum(thresholds.begin(), thresholds.end(), thresholds.begin());
    }

    // Throws when there is no weight to choose from.
    int Random() const {
        const Weight total = thresholds.empty() ? 0 : thresholds.back();
        const Weight drawn = ::Random::Range(Weight(0), total);
        if (total <= 0) throw std::runtime_error(Format("WeightsRandom could not found res {0}", drawn));
        // A float draw can be the total itself, which belongs to the last index that has any weight.
        const auto covers = [&](Weight threshold) { return threshold > drawn || threshold == total; };
        return int(std::find_if(thresholds.begin(), thresholds.end(), covers) - thresholds.begin());
    }

private:
    std::vector<Weight> thresholds;
};

using WeightsFloatRandom = WeightsRandom<float>;
using WeightsIntRandom = WeightsRandom<int>;

}  // namespace vek
