/*
 * Bakes JSON recipes into WAV files and a list of their lengths. The instruments are loaded first
 * because the parts of each recipe refer to them; a recipe then goes from parts to a mix, reverb,
 * the treatment of its tail and finally its loudness. All sounds are kept in memory and the output
 * folder is cleared only after the last recipe has worked, so a broken recipe leaves the earlier
 * output in place.
 */
#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "Files.h"
#include "Instrument.h"
#include "Parallel.h"
#include "platform/assets/DataValue.h"

namespace {

constexpr std::string_view INSTRUMENTS_FILE = "instruments.json";
constexpr float HIGHEST_PEAK = 0.6f;  // leaves room for other sounds at the same time

using Instruments = std::map<std::string, Instrument>;

// Refers to an entry of the Instruments map, which must outlive the part.
struct Part {
    const Instrument& instrument;
    Score score;
    double gain;
};

Part ReadPart(const DataValue& part, const DataValue& recipe, const Instruments& instruments) {
    const auto instrument = instruments.find(part["play"].Text());
    part["play"].Require(instrument != instruments.end(), "names no instrument");
    // A part's own step goes before the one its recipe sets for all parts.
    const DataValue step = part["step"].Exists() ? part["step"] : recipe["step"];
    step.Require(step.Double() > 0, "must be above 0");
    return {instrument->second, Score(part["notes"], step.Double()), part["gain"].Double(1)};
}

Signal PlayPart(const Part& part) {
    Signal signal;
    for (const Note& note : part.score.notes) part.instrument.Play(note, part.gain, signal);
    return signal;
}

// A part that is shorter than its loop is played as often as it fits.
size_t FillLoop(std::vector<Part>& parts, const DataValue& recipe) {
    double seconds = 0;
    for (const Part& part : parts) seconds = std::max(seconds, part.score.seconds);
    for (Part& part : parts) {
        const double passes = seconds / part.score.seconds;
        // Lengths are sums of fractions, so a tiny error from rounding is let through.
        recipe["parts"].Require(std::abs(passes - std::round(passes)) < 1e-6,
                                "must each fit the loop a whole number of times");
        // A copy, since adding to the notes while walking through them would invalidate the
        // iteration, and each pass must repeat only the first.
        const std::vector<Note> once = part.score.notes;
        for (int pass = 1; pass < std::lround(passes); ++pass) {
            for (Note note : once) {
                note.start += pass * part.score.seconds;
                part.score.notes.push_back(note);
            }
        }
    }
    return SamplesIn(seconds);
}

void SetLoudness(Signal& signal, const DataValue& loudness) {
    // Every 20 dB is a factor of 10, so going from -26 to -20 dB takes a gain of about 2.
    const float gain = float(std::pow(10, (loudness.Double() - Loudness(signal)) / 20));
    // Loudness is an average over time, so a sound with short spikes can need more gain than its
    // peaks allow. The bake then stops instead of settling for a quieter sound.
    loudness.Require(Peak(signal) * gain <= HIGHEST_PEAK, "cannot be reached without peaks that are too high");
    for (float& sample : signal) sample *= gain;
}

Signal PlayRecipe(const DataValue& recipe, const Instruments& instruments) {
    std::vector<Part> parts;
    for (const DataValue& part : recipe["parts"].Items()) parts.push_back(ReadPart(part, recipe, instruments));
    recipe["parts"].Require(!parts.empty(), "needs a part");
    // A length of 0 marks a sound that plays once.
    const size_t loopLength = recipe["loop"].Bool(false) ? FillLoop(parts, recipe) : 0;

    Signal mix;
    // The parts are played on threads but added in the recipe's order, so that float rounding
    // gives the same mix each time.
    for (const Signal& played : MapInParallel(parts, PlayPart)) {
        mix.resize(std::max(mix.size(), played.size()));
        for (size_t i = 0; i < played.size(); ++i) mix[i] += played[i];
    }
    // Comes before the tail is wrapped or trimmed, because its echo is part of that tail. The
    // loudness is set last, as the steps before it change the level.
    AddReverb(mix, recipe["reverb"].Float(0));
    if (loopLength > 0) {
        WrapTail(mix, loopLength);
    } else {
        TrimTail(mix);
    }
    SetLoudness(mix, recipe["loudness"]);
    return mix;
}

std::string ToWav(const Signal& signal) {
    std::string wav;
    // Writes the lowest byte first, as WAV wants: put(4, 16) gives 16, 0, 0, 0.
    const auto put = [&wav](int bytes, int64_t number) {
        for (int i = 0; i < bytes; ++i) wav += char(number >> 8 * i);
    };
    const int64_t dataSize = std::ssize(signal) * 2;
    wav += "RIFF";
    // The size leaves out "RIFF" and itself: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the head of the data chunk make 36.
    put(4, 36 + dataSize);
    wav += "WAVEfmt ";
    put(4, 16);  // the size of what follows
    put(2, 1);   // plain samples
    put(2, 1);   // channels
    put(4, AudioClip::SAMPLE_RATE);
    put(4, AudioClip::SAMPLE_RATE * 2);  // bytes a second
    put(2, 2);                           // bytes a sample
    put(2, 16);                          // bits a sample
    wav += "data";
    put(4, dataSize);
    // SetLoudness has held peaks to 0.6, which gives 19660, so the number fits into 16 bits.
    for (const float sample : signal) put(2, std::lround(sample * INT16_MAX));
    return wav;
}

}  // namespace

void BakeSounds(const std::filesystem::path& sources, const std::filesystem::path& output) {
    Instruments instruments;
    for (const auto& [name, layers] : DataValue::FromFile(sources / INSTRUMENTS_FILE).Members()) {
        instruments.emplace(name, layers);
    }

    std::map<std::string, Signal> sounds;
    for (const std::filesystem::path& file : FindSources(sources, ".json")) {
        if (file.filename() == INSTRUMENTS_FILE) continue;
        for (const auto& [name, recipe] : DataValue::FromFile(file).Members()) {
            // Names must be unique across all files because each becomes the name of a WAV file.
            recipe.Require(!sounds.contains(name), "is also the name of a sound in another file");
            sounds[name] = PlayRecipe(recipe, instruments);
        }
    }

    PrepareOutput(output, ".wav");
    std::vector<std::string> lines;
    // The map is sorted by name, so clips.json lists the sounds in the same order in every bake.
    for (const auto& [name, signal] : sounds) {
        WriteFile(output / (name + ".wav"), ToWav(signal));
        lines.push_back(fmt::format("\"{}\":{}", name, double(signal.size()) / SAMPLE_RATE));
    }
    WriteFile(output / "clips.json", fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n")));
}
