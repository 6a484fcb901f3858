#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

// Where everything lies in the one texture that a frame is drawn from: the glyph sheet at the top and the baked pages
// stacked under it. One texture means one draw call and one fetch for each pixel. No pixels are held here.
class Atlas {
public:
    static constexpr int MIP_LEVELS = 3;
    static constexpr int ALIGNMENT = 1 << (MIP_LEVELS - 1);

    // Raw premultiplied RGBA, top row first.
    struct Page {
        std::filesystem::path file;
        int2 size;
        int top;
    };

    static const Atlas& Current();

    Atlas();

    const Sprite* Find(std::string_view name) const;
    const std::vector<Page>& Pages() const { return pages; }
    int2 Size() const { return size; }

private:
    std::vector<Page> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
    int2 size;
};
