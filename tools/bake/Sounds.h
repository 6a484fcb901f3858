#pragma once

#include <filesystem>

// Plays every recipe in `sources` into a WAV file, with clips.json as the index of their lengths.
void BakeSounds(const std::filesystem::path& sources, const std::filesystem::path& output);
