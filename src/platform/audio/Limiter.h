#pragma once

#include <algorithm>
#include <cmath>
#include <span>

// Keeps the final mix from clipping: it turns down at once for a peak, and comes back slowly enough not to be heard.
class Limiter {
public:
    static constexpr float CEILING = 0.9f;

    void Apply(std::span<float> samples) {
        for (float& sample : samples) {
            peak = std::max({std::abs(sample), peak * RELEASE, CEILING});
            sample *= CEILING / peak;
        }
    }

private:
    static constexpr float RELEASE = 0.9999f;  // each sample; about 6 dB in a fifth of a second

    float peak = 0;
};
