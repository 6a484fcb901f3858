#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

// Mono samples at the clips' rate, with full scale at 1.
using Signal = std::vector<float>;

constexpr double SAMPLE_RATE = AudioClip::SAMPLE_RATE;

size_t SamplesIn(double seconds);
float Peak(const Signal& signal);

// The level of the loudest fifth of a second in decibels below full scale, weighted roughly as the ear does: bass
// counts for less and treble for more.
double Loudness(const Signal& signal);

// Adds `amount` of a small soft room, and lengthens the signal by its echo.
void AddReverb(Signal& signal, float amount);

// Cuts off the inaudible end, and fades into the cut.
void TrimTail(Signal& signal);

// Lays whatever rings past `length` over the start, as it would be heard on the next pass of a loop.
void WrapTail(Signal& signal, size_t length);
