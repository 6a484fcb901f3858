#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Color.h"
#include "platform/objects/Math.h"

// A picture in memory: four bytes to a pixel (red, green, blue, straight alpha), top row first.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(int2 size) : size(size), bytes(size_t(size.x) * size_t(size.y) * 4) {}

    // From the bytes of a PNG or JPEG file; nothing when they are neither.
    static std::optional<Bitmap> Decode(std::string_view file);

    // Without an alpha channel when every pixel is opaque.
    std::string EncodePng() const;

    // Creates or replaces the file, as Files::Put does. Throws when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int2 Size() const { return size; }
    uint8_t* Row(int fromTop) { return &bytes[Offset({0, fromTop})]; }
    const std::vector<uint8_t>& Bytes() const { return bytes; }

    // Like screen points, these count from the bottom left.
    Color Pixel(int2 point) const;
    void SetPixel(int2 point, const Color& color);

private:
    size_t Offset(int2 fromTop) const { return (size_t(fromTop.y) * size_t(size.x) + size_t(fromTop.x)) * 4; }
    bool IsOpaque() const;

    int2 size;
    std::vector<uint8_t> bytes;
};
