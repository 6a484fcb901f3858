/*
 * Draws bits from a 64-bit state that advances by a fixed step, and maps them onto ranges; the
 * static calls share one stream in the engine's state, so each draw shifts the results of later
 * ones.
 */
#include "platform/objects/Random.h"

#include "platform/objects/EngineState.h"

// SplitMix64.
uint64_t RandomStream::Bits() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // The span is taken in 64 bits because max - min can overflow an int. Range(-2, 3) has span 5,
    // so bits of 7 give -2 + 7 % 5 = 0.
    return int(min + int64_t(Bits() % uint64_t(int64_t(max) - min)));
}

float RandomStream::Range(float min, float max) {
    constexpr uint64_t STEPS = (1 << 24) - 1;
    // The mask is also the divisor, so 24 set bits give exactly 1 and max can come up.
    return float(min + (double(max) - min) * (double(Bits() & STEPS) / STEPS));
}

void Random::Seed(uint64_t seed) {
    EngineState<RandomStream>() = RandomStream(seed);
}

uint64_t Random::Bits() {
    return EngineState<RandomStream>().Bits();
}

int Random::Range(int min, int max) {
    return EngineState<RandomStream>().Range(min, max);
}

float Random::Range(float min, float max) {
    return EngineState<RandomStream>().Range(min, max);
}
