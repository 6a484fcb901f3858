#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Coverage.h"

// One sprite of a sheet. Its place, size, pivot and border are in art pixels from the top left.
struct SheetSprite {
    std::string id;
    std::array<int, 2> place{};
    std::array<int, 2> size{};
    std::array<double, 2> pivot{};
    std::array<double, 4> border{};

    int texelWidth = 0;
    int texelHeight = 0;
    std::vector<uint32_t> texels;  // premultiplied 0xAARRGGBB, top row first
    Coverage coverage;
};

// An SVG file of assets/art with each of its sprites rendered.
struct Sheet {
    // Throws a FatalError that names the file when it is broken.
    static Sheet Render(const std::filesystem::path& file, std::string name);

    std::string name;
    std::vector<SheetSprite> sprites;
};
