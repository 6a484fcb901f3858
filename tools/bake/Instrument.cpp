/*
 * Turns notes into samples by adding up layers. Play walks through each layer sample by sample:
 * Hertz gives the frequency of the moment, Tone or a NoiseBand makes a wave of it, and Envelope
 * shapes that wave before it joins the signal. The Layer constructor checks the settings that are
 * later divided by, so the code that runs for each sample does not test them again.
 */
#include "Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "platform/assets/DataValue.h"

namespace {

constexpr double TURN = 2 * std::numbers::pi;
// Stays below half the sample rate, where the filter's tangent would shoot up to infinity and
// harmonics would fold back as false lower tones.
constexpr double HIGHEST_HERTZ = SAMPLE_RATE * 0.4;
constexpr double SHORTEST_RAMP = 0.001;  // seconds; anything quicker clicks

// White noise through a band-pass filter that can be swept, about as strong as a tone whatever the band.
class NoiseBand {
public:
    NoiseBand(double narrowness, size_t seed) : damping(1 / narrowness), random(seed + 1) {}

    double Next(double hertz) {
        const double white = double(random()) / double(random.max()) * 2 - 1;
        const double tuning = std::tan(std::numbers::pi * std::min(hertz, HIGHEST_HERTZ) / SAMPLE_RATE);
        const double band = (bandState + tuning * (white - lowState)) / (1 + tuning * (tuning + damping));
        lowState += 2 * tuning * band;
        bandState = 2 * band - bandState;
        // Taking the top off as well keeps a low rumble from hissing.
        soft += (band - soft) * std::min(1.0, 4 * tuning);
        // The power that gets through grows with tuning / damping, so the root of the inverse
        // evens it out while the band is swept.
        return soft * std::sqrt(damping / tuning);
    }

private:
    double damping;
    std::minstd_rand random;
    double bandState = 0;
    double lowState = 0;
    double soft = 0;
};

// Starts and ends with no slope, so that joins do not click: a share of 0.25 gives 0.0625 * 2.5,
// about 0.16.
double Ramp(double share) {
    const double t = std::clamp(share, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double ReadRamp(const DataValue& data, double fallback) {
    data.Require(data.Double(fallback) >= SHORTEST_RAMP, "is so short that it would click");
    return data.Double(fallback);
}

std::array<double, 2> ReadPair(const DataValue& data) {
    // A depth of 0 makes Hertz skip the effect.
    if (!data.Exists()) return {0, 1};
    const std::vector<DataValue> items = data.Items();
    data.Require(items.size() == 2 && items[1].Double() > 0, "must be two numbers, the second above 0");
    return {items[0].Double(), items[1].Double()};
}

}  // namespace

Instrument::Layer::Layer(const DataValue& data)
    : gain(data["gain"].Double(1)),
      ratio(data["ratio"].Double(1)),
      noise(data["noise"].Double(0)),
      attack(ReadRamp(data["attack"], 0.004)),
      decay(data["decay"].Double(0)),
      release(ReadRamp(data["release"], 0.05)),
      bend(ReadPair(data["bend"])),
      vibrato(ReadPair(data["vibrato"])) {
    data["ratio"].Require(ratio > 0, "must be above 0");
    for (const DataValue& harmonic : data["harmonics"].Items()) harmonics.push_back(harmonic.Double());
    if (harmonics.empty()) harmonics = {1};
}

double Instrument::Layer::Length(const Note& note) const {
    // A decaying layer rings for its own time whatever the note's length. A held one outlasts the
    // note: 0.5 s with a release of 0.05 s makes 0.55 s.
    return decay > 0 ? decay : note.seconds + release;
}

double Instrument::Layer::Envelope(const Note& note, double time) const {
    // The exponential is down to e^-5, about 0.7 %, at the end of the decay, and the ramp over the
    // last quarter brings it to exactly 0. A held layer stays at full strength until only its
    // release is left.
    const double fall = decay > 0 ? std::exp(-5 * time / decay) * Ramp((decay - time) * 4 / decay)
                                  : Ramp((Length(note) - time) / release);
    return Ramp(time / attack) * fall;
}

double Instrument::Layer::Hertz(const Note& note, double time) const {
    // The glide is even in semitones, and stays at endPitch while the layer rings on after the
    // note.
    double pitch = std::lerp(note.pitch, note.endPitch, std::min(time / note.seconds, 1.0));
    // Starts bend[0] semitones off the note and has closed all but 5 % of that after bend[1]
    // seconds.
    if (bend[0] != 0) pitch += bend[0] * std::exp(-3 * time / bend[1]);
    if (vibrato[0] != 0) pitch += vibrato[0] * std::sin(TURN * vibrato[1] * time);
    return 440 * ratio * std::exp2(pitch / 12);
}

double Instrument::Layer::Tone(double turns, double hertz) const {
    double sum = 0;
    for (int n = 1; n <= int(harmonics.size()) && hertz * n < HIGHEST_HERTZ; ++n) {
        sum += harmonics[n - 1] * std::sin(float(TURN * turns * n));
    }
    return sum;
}

Instrument::Instrument(const DataValue& data) {
    for (const DataValue& layer : data.Items()) layers.emplace_back(layer);
}

void Instrument::Play(const Note& note, double gain, Signal& signal) const {
    const size_t first = SamplesIn(note.start);
    for (const Layer& layer : layers) {
        const size_t count = SamplesIn(layer.Length(note));
        signal.resize(std::max(signal.size(), first + count));
        // Seeding from the sample where the layer ends gives the same noise in every bake.
        NoiseBand band(layer.noise, first + count);
        double turns = 0;
        for (size_t i = 0; i < count; ++i) {
            const double time = double(i) / SAMPLE_RATE;
            const double hertz = layer.Hertz(note, time);
            const double wave = layer.noise > 0 ? band.Next(hertz) : layer.Tone(turns, hertz);
            signal[first + i] += float(wave * layer.Envelope(note, time) * layer.gain * gain);
            // Adding up the turns, rather than multiplying hertz by time, keeps the wave unbroken
            // while the pitch moves. Whole turns can be dropped because each harmonic runs at a
            // whole multiple.
            turns += hertz / SAMPLE_RATE;
            turns -= std::floor(turns);
        }
    }
}
