#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

// The baked art: its sprites by name, and the page files that hold their pixels. The pixels stay in the files.
class Atlas {
public:
    static constexpr int PADDING = 4;  // around each sprite, repeating its edge

    // Raw premultiplied RGBA, top row first.
    struct Page {
        std::filesystem::path file;
        int2 size;
    };

    static const Atlas& Current();

    Atlas();

    const Sprite* Find(std::string_view name) const;
    const std::vector<Page>& Pages() const { return pages; }

private:
    std::vector<Page> pages;
    std::map<std::string, Sprite, std::less<>> sprites;
};
