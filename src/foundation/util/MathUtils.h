#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <type_traits>
#include <vector>

#include "platform/objects/Random.h"

// Random selection, from the engine's shared generator, and one easing curve.
class MathUtils {
public:
    template <class T, class Function>
    using Result = std::decay_t<std::invoke_result_t<Function&, const T&>>;

    // `count` different items in random order, or all of them when there are fewer, each passed through `func`.
    template <class T, class Function = std::identity>
    static std::vector<Result<T, Function>> DistinctiveRandom(const std::vector<T>& items, int count,
                                                              Function func = {}) {
        const int size = int(items.size());
        std::vector<int> indexes(size);
        std::iota(indexes.begin(), indexes.end(), 0);
        std::vector<Result<T, Function>> chosen;
        for (int i = 0; i < std::min(count, size); ++i) {
            std::swap(indexes[i], indexes[Random::Range(i, size)]);
            chosen.push_back(std::invoke(func, items[indexes[i]]));
        }
        return chosen;
    }

    // A default value when there are no items.
    template <class T, class Function = std::identity>
    static Result<T, Function> RandomChoice(const std::vector<T>& items, Function func = {}) {
        if (items.empty()) return {};
        return std::invoke(func, items[Random::Range(0, int(items.size()))]);
    }

    // From 0 to 1 with a small overshoot.
    static float BackEaseOut(float t) {
        const float u = t - 1;
        return 1 + u * u * (1.05158f + 2.05158f * u);
    }
};
