#pragma once

#include <filesystem>

// Renders every sheet in `sources` and packs the sprites into pages of raw premultiplied RGBA, with sprites.json as
// their index.
void BakeAtlas(const std::filesystem::path& sources, const std::filesystem::path& output);
