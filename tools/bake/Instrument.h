#pragma once

#include <array>

#include "Score.h"
#include "Signal.h"

// A voice of the synthesiser: layers of tone or noise, each under an envelope of its own (docs/assets.md).
class Instrument {
public:
    explicit Instrument(const DataValue& data);

    // Adds the note to the signal, which grows to hold it.
    void Play(const Note& note, double gain, Signal& signal) const;

private:
    struct Layer {
        explicit Layer(const DataValue& data);

        double Length(const Note& note) const;
        double Envelope(const Note& note, double time) const;
        double Hertz(const Note& note, double time) const;
        double Tone(double turns, double hertz) const;

        double gain;
        double ratio;
        std::vector<double> harmonics;
        double noise;  // the narrowness of its band; 0 for a tone
        double attack;
        double decay;  // 0 holds for the note's length
        double release;
        std::array<double, 2> bend;     // semitones, seconds
        std::array<double, 2> vibrato;  // semitones, hertz
    };

    std::vector<Layer> layers;
};
