#pragma once

#include <cstdint>

// A seeded source of random numbers that gives the same sequence on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state(seed) {}

    uint64_t Bits();

    // From `min` up to but not including `max`; `min` when that leaves nothing.
    int Range(int min, int max);

    // From `min` to `max`, both included.
    float Range(float min, float max);

private:
    uint64_t state;
};

// The engine's shared generator, from which the rules draw.
class Random {
public:
    static void Seed(uint64_t seed);

    static uint64_t Bits();
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
};
