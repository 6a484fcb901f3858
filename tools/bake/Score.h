#pragma once

#include <vector>

class DataValue;

// Pitches count semitones, with A4 (440 Hz) at 0.
struct Note {
    double start;
    double seconds;
    double pitch;
    double endPitch;
};

// The notes of one part, read from lines such as "C5 E5:2 . C4+G4 C5>C6:3" (docs/assets.md).
struct Score {
    Score(const DataValue& lines, double stepSeconds);

    std::vector<Note> notes;
    double seconds = 0;
};
