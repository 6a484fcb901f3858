/*
 * Turns a folder of SVG sheets into texture pages and a JSON index. The sheets are rendered first,
 * and each of their sprites becomes an entry that points back into its sheet, so the sheets must
 * outlive the entries. Packing then fills in the page and position of each entry, which both the
 * copying of texels and the index lines rely on. Nothing is written until the page count is known
 * to be within the limit.
 */
#include "Atlas.h"

#include <algorithm>

#include <fmt/format.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "Files.h"
#include "Parallel.h"
#include "Sheet.h"
#include "platform/objects/FatalError.h"

namespace {

constexpr int PAGE_SIZE = 2048;
constexpr size_t MAX_PAGES = 3;

// Sprites are placed in whole blocks, with one more on every side, so that halving twice never mixes neighbours.
constexpr int BLOCK = 4;
constexpr int PAGE_BLOCKS = PAGE_SIZE / BLOCK;

int BlocksFor(int texels) {
    // Rounds up to whole blocks, then adds the two of padding: 5 texels take 2 + 2 = 4 blocks, or
    // 16 texels. A page is 512 blocks wide, so the longest side that fits is 510 blocks, 2040
    // texels.
    return (texels + BLOCK - 1) / BLOCK + 2;
}

struct Entry {
    std::string name;
    const SheetSprite* sprite = nullptr;
    int page = 0;
    int left = 0;  // of the padding, in texels
    int top = 0;
};

// Gives each entry its place, and returns the height of each page.
std::vector<int> Pack(std::vector<Entry>& entries) {
    std::vector<stbrp_rect> waiting;
    for (const Entry& entry : entries) {
        waiting.push_back(
            {int(waiting.size()), BlocksFor(entry.sprite->texelWidth), BlocksFor(entry.sprite->texelHeight)});
    }
    std::vector<int> heights;
    // One node for each block of the page's width, enough for stb_rect_pack to work without
    // rounding widths up.
    std::vector<stbrp_node> nodes(PAGE_BLOCKS);
    // Each pass fills one page, and what found no room waits for the next.
    while (!waiting.empty()) {
        stbrp_context context;
        stbrp_init_target(&context, PAGE_BLOCKS, PAGE_BLOCKS, nodes.data(), int(nodes.size()));
        stbrp_pack_rects(&context, waiting.data(), int(waiting.size()));
        int height = 0;
        for (const stbrp_rect& rect : waiting) {
            if (!rect.was_packed) continue;
            Entry& entry = entries[rect.id];
            // The height of this page is not pushed yet, so the size is the page's own index.
            entry.page = int(heights.size());
            entry.left = rect.x * BLOCK;
            entry.top = rect.y * BLOCK;
            // A page is only as high as its lowest rectangle reaches, padding included.
            height = std::max(height, (rect.y + rect.h) * BLOCK);
        }
        heights.push_back(height);
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return heights;
}

std::string DescribeUse(const std::vector<Sheet>& sheets) {
    std::string lines;
    for (const Sheet& sheet : sheets) {
        int texels = 0;
        for (const SheetSprite& sprite : sheet.sprites) {
            // Padding counts, but the gaps that packing leaves do not, so the shares can add up to
            // less than the pages needed.
            texels += BlocksFor(sprite.texelWidth) * BlocksFor(sprite.texelHeight) * BLOCK * BLOCK;
        }
        lines += fmt::format("\n  {:<24}{:>9} texels, {:.2f} pages", sheet.name, texels,
                             double(texels) / PAGE_SIZE / PAGE_SIZE);
    }
    return lines;
}

// The padding repeats the sprite's edge, so that a stretched or tiled sprite stays solid up to it.
void CopyToPage(const Entry& entry, std::string& page) {
    const SheetSprite& sprite = *entry.sprite;
    for (int y = 0; y < BlocksFor(sprite.texelHeight) * BLOCK; ++y) {
        const uint32_t* const row =
            &sprite.texels[std::clamp(y - BLOCK, 0, sprite.texelHeight - 1) * sprite.texelWidth];
        char* out = &page[((entry.top + y) * PAGE_SIZE + entry.left) * 4];
        for (int x = 0; x < BlocksFor(sprite.texelWidth) * BLOCK; ++x) {
            const uint32_t texel = row[std::clamp(x - BLOCK, 0, sprite.texelWidth - 1)];
            // Alpha sits in the top byte of a texel and is written last: 0x80402010 becomes the
            // bytes 40 20 10 80.
            for (const int shift : {16, 8, 0, 24}) *out++ = char(texel >> shift);
        }
    }
}

std::string IndexLine(const Entry& entry) {
    const SheetSprite& sprite = *entry.sprite;
    std::string coverage;
    // The coverage keys are written only when they say something, so a reader must take a missing
    // one as none.
    if (sprite.coverage.opaqueSlices != 0) coverage += fmt::format(R"(,"opaque":{})", sprite.coverage.opaqueSlices);
    if (!sprite.coverage.outline.empty()) {
        std::vector<std::string> corners;
        for (const auto& [x, y] : sprite.coverage.outline) corners.push_back(fmt::format("{:.2f},{:.2f}", x, y));
        coverage += fmt::format(R"(,"outline":[{}])", fmt::join(corners, ","));
    }
    if (sprite.coverage.core[2] > 0) {
        coverage += fmt::format(R"(,"core":[{:.2f}])", fmt::join(sprite.coverage.core, ","));
    }
    const auto& slices = sprite.coverage.sliceCores;
    // A core here is left, bottom, right, top, so an empty one has no width. When one slice has a
    // core, all nine are written as 36 numbers in a row, because the position tells the slice.
    if (std::ranges::any_of(slices, [](const auto& core) { return core[2] > core[0]; })) {
        std::vector<std::string> cores;
        for (const auto& core : slices) cores.push_back(fmt::format("{:.4f}", fmt::join(core, ",")));
        coverage += fmt::format(R"(,"sliceCores":[{}])", fmt::join(cores, ","));
    }
    // The rectangle leaves out the padding: an entry at 16 is listed at 20.
    return fmt::format(R"("{}":{{"page":{},"rect":[{},{},{},{}],"size":[{}],"pivot":[{}],"border":[{}]{}}})",
                       entry.name, entry.page, entry.left + BLOCK, entry.top + BLOCK, sprite.texelWidth,
                       sprite.texelHeight, fmt::join(sprite.size, ","), fmt::join(sprite.pivot, ","),
                       fmt::join(sprite.border, ","), coverage);
}

}  // namespace

void BakeAtlas(const std::filesystem::path& sources, const std::filesystem::path& output) {
    const std::vector<Sheet> sheets = MapInParallel(
        FindSources(sources, ".svg"),
        [&](const std::filesystem::path& file) { return Sheet::Render(file, SourceName(file, sources)); });

    std::vector<Entry> entries;
    for (const Sheet& sheet : sheets) {
        for (const SheetSprite& sprite : sheet.sprites) entries.push_back({sheet.name + "/" + sprite.id, &sprite});
    }
    const std::vector<int> heights = Pack(entries);
    if (heights.size() > MAX_PAGES) {
        throw FatalError(fmt::format("{}: the sprites need {} pages, and {} are allowed{}", sources.string(),
                                     heights.size(), MAX_PAGES, DescribeUse(sheets)));
    }

    PrepareOutput(output, ".rgba");
    std::vector<std::string> pageLines;
    for (int page = 0; page < int(heights.size()); ++page) {
        // Zeroed, so texels that no sprite covers stay transparent. A page 64 texels high takes
        // 2048 * 64 * 4 = 524288 bytes.
        std::string texels(size_t(PAGE_SIZE) * heights[page] * 4, '\0');
        for (const Entry& entry : entries) {
            if (entry.page == page) CopyToPage(entry, texels);
        }
        const std::string file = fmt::format("page{}.rgba", page);
        WriteFile(output / file, texels);
        pageLines.push_back(fmt::format(R"({{"file":"{}","height":{}}})", file, heights[page]));
    }

    std::vector<std::string> spriteLines;
    for (const Entry& entry : entries) spriteLines.push_back(IndexLine(entry));
    WriteFile(output / "sprites.json",
              fmt::format("{{\"pageSize\":{},\"pages\":[{}],\"sprites\":{{\n{}\n}}}}\n", PAGE_SIZE,
                          fmt::join(pageLines, ","), fmt::join(spriteLines, ",\n")));
}
