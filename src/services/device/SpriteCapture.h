#pragma once

#include <filesystem>

struct Sprite;

// Makes the picture that goes with a shared text.
class SpriteCapture {
public:
    static constexpr int Width = 500;
    static constexpr int Height = 310;

    // Writes a PNG file of the sprite, in the middle of a white ground. A failure is logged and thrown, with its cause
    // nested.
    static void Capture(const Sprite& sprite, const std::filesystem::path& path);
};
