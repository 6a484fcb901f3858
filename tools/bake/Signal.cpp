/*
 * Measures and finishes buffers of samples. AddReverb sends the signal through echo lines side by
 * side and their sum through all-pass filters in a row, which leaves a tail for WrapTail to fold
 * back or TrimTail to cut. The delay lines are ring buffers indexed by the sample's number modulo
 * their size, so a delay must come to at least one sample.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double LOUDNESS_SECONDS = 0.2;
constexpr double REVERB_SECONDS = 0.9;  // until the echo is 60 dB down
constexpr float INAUDIBLE = 0.004f;     // of the peak
constexpr double FADE_SECONDS = 0.02;

class LowPass {
public:
    // Each sample closes a fixed share of the gap to the input, so slow waves pass and quick ones
    // are flattened.
    explicit LowPass(double hertz) : pull(float(1 - std::exp(-2 * std::numbers::pi * hertz / SAMPLE_RATE))) {}

    float operator()(float sample) { return level += (sample - level) * pull; }

private:
    float pull;
    float level = 0;
};

// Adds to `room` an echo that comes round again and again, duller each time.
void AddEcho(const Signal& dry, double seconds, Signal& room) {
    // A factor of 0.001 is 60 dB. A line of 0.0293 s keeps about 0.80 on each round and one of
    // 0.0523 s about 0.67, so that all die away at the same rate.
    const float feedback = float(std::pow(0.001, seconds / REVERB_SECONDS));
    Signal line(SamplesIn(seconds));
    LowPass dull(4000);
    for (size_t i = 0; i < dry.size(); ++i) {
        // The slot still holds what was stored one delay ago, and has to be used before it is
        // overwritten.
        float& delayed = line[i % line.size()];
        room[i] += delayed;
        delayed = dry[i] + dull(delayed) * feedback;
    }
}

// An all-pass filter: it smears single echoes without colouring them.
void Diffuse(Signal& room, double seconds) {
    Signal line(SamplesIn(seconds));
    for (size_t i = 0; i < room.size(); ++i) {
        float& delayed = line[i % line.size()];
        // The same 0.6 with opposite signs on the way in and out is what keeps all frequencies
        // equally strong.
        const float fed = room[i] + delayed * 0.6f;
        room[i] = delayed - fed * 0.6f;
        delayed = fed;
    }
}

}  // namespace

size_t SamplesIn(double seconds) {
    return size_t(std::lround(seconds * SAMPLE_RATE));
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Loudness(const Signal& signal) {
    LowPass bass(150);
    LowPass belowTreble(1500);
    std::vector<double> window(SamplesIn(LOUDNESS_SECONDS));
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double heard = signal[i] - bass(signal[i]) + 0.7 * (signal[i] - belowTreble(signal[i]));
        double& oldest = window[i % window.size()];
        // Adding the newest square and taking off the one that leaves the window keeps a running
        // sum, without adding up the window for every sample.
        energy += heard * heard - oldest;
        oldest = heard * heard;
        most = std::max(most, energy);
    }
    // Divides by the full window even if the sound is shorter, so a brief click counts as quieter
    // than a lasting tone of the same strength.
    return 10 * std::log10(most / double(window.size()));
}

void AddReverb(Signal& signal, float amount) {
    constexpr double ECHOES[]{0.0293, 0.0337, 0.0379, 0.0431, 0.0467, 0.0523};
    // Gives the echoes time to ring out; the signal grows even when `amount` is 0.
    signal.resize(signal.size() + SamplesIn(REVERB_SECONDS));
    Signal room(signal.size());
    for (const double seconds : ECHOES) AddEcho(signal, seconds, room);
    for (const double seconds : {0.0113, 0.0047, 0.0017}) Diffuse(room, seconds);
    for (size_t i = 0; i < signal.size(); ++i) signal[i] += room[i] * amount / std::size(ECHOES);
}

void TrimTail(Signal& signal) {
    const float floor = Peak(signal) * INAUDIBLE;
    while (!signal.empty() && std::abs(signal.back()) < floor) signal.pop_back();
    const size_t fade = std::min(signal.size(), SamplesIn(FADE_SECONDS));
    // Counts back from the end, so the last sample becomes exactly 0.
    for (size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= float(i) / float(fade);
}

void WrapTail(Signal& signal, size_t length) {
    // The remainder lets a tail longer than the loop go round several times. A signal shorter than
    // `length` is filled up with silence.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}
