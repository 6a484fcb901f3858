/*
 * Reads the text of a part into timed notes. ReadWord places the notes of a word at score.seconds
 * and then moves that on by the word's length, so the field is a running clock during reading and
 * the length of the part afterwards. Rests move the clock too, and so count towards that length
 * even at the end.
 */
#include "Score.h"

#include <sstream>

#include <re2/re2.h>

#include "platform/assets/DataValue.h"

namespace {

double ReadPitch(const std::string& name, const DataValue& line) {
    static const RE2 PITCH("([A-G])([#b]?)([0-8])");
    // The blanks stand for black keys, which makes a letter's index its semitones above C.
    constexpr std::string_view KEYBOARD = "C D EF G A B";
    char letter = 0;
    std::string accidental;
    int octave = 0;
    line.Require(RE2::FullMatch(name, PITCH, &letter, &accidental, &octave), "holds the unknown note " + name);
    // "C5" gives 0 - 9 + 12 = 3, three semitones above A4.
    return int(KEYBOARD.find(letter)) - int(KEYBOARD.find('A')) + (accidental == "#") - (accidental == "b") +
           (octave - 4) * 12;
}

// Adds one note, chord or rest.
void ReadWord(const std::string& word, const DataValue& line, double stepSeconds, Score& score) {
    const size_t colon = word.find(':');
    double steps = 1;
    line.Require(colon == word.npos || (RE2::FullMatch(word.substr(colon + 1), "([0-9.]+)", &steps) && steps > 0),
                 "holds a bad length in " + word);
    const double seconds = steps * stepSeconds;

    std::istringstream chord(word.substr(0, colon));
    // All names of a chord get the same start. A "." ends the loop without a note, but its time
    // still passes.
    for (std::string name; std::getline(chord, name, '+') && name != ".";) {
        const size_t glide = name.find('>');
        const double pitch = ReadPitch(name.substr(0, glide), line);
        const double endPitch = glide == name.npos ? pitch : ReadPitch(name.substr(glide + 1), line);
        score.notes.push_back({score.seconds, seconds, pitch, endPitch});
    }
    score.seconds += seconds;
}

}  // namespace

Score::Score(const DataValue& lines, double stepSeconds) {
    for (const DataValue& line : lines.IsText() ? std::vector{lines} : lines.Items()) {
        std::istringstream words(line.Text());
        for (std::string word; words >> word;) {
            if (word != "|") ReadWord(word, line, stepSeconds, *this);
        }
    }
    lines.Require(!notes.empty(), "needs a note");
}
