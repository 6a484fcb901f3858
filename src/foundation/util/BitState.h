/*
 * Packs the flags into one word. The calls for a single flag share Mask, where bit 33 means 1 and
 * -1 means 31.
 */
#pragma once

#include <cstdint>

// 32 flags, numbered modulo 32.
struct BitState {
    uint32_t states = 0;

    static uint32_t Mask(int bit) { return 1u << (bit & 31); }

    bool IsSet(int bit) const { return states & Mask(bit); }
    void Set(int bit) { states |= Mask(bit); }
    void Clear(int bit) { states &= ~Mask(bit); }
    void Clear() { states = 0; }
};
