#pragma once

#include <filesystem>
#include <string_view>

// Takes a picture of the whole screen, and saves it later as a PNG file in the documents folder.
class ScreenCapture {
public:
    static void Capture();

    // A capture is saved once. False when none is waiting or the file cannot be written; `imagePath` is always set.
    static bool Save(std::string_view filename, std::filesystem::path& imagePath);
};
