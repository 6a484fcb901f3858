/*
 * Reads the sprite data on construction into a list of pages and a map of sprites, which Find then
 * searches by name. Pages are read first, because each sprite's rectangle is checked against the
 * size of the page it names. The data measures pivots, outlines and cores from the top down, but
 * they are kept from the bottom up, so ReadSprite and Outline flip them.
 */
#include "platform/render/Atlas.h"

#include <fmt/core.h>

#include "platform/assets/Assets.h"
#include "platform/render/Sheet.h"

namespace {

template <size_t Count>
std::array<float, Count> Numbers(const DataValue& list) {
    const std::vector<DataValue> items = list.Items();
    if (items.size() != Count) list.Fail(fmt::format("must hold {} numbers", Count));
    std::array<float, Count> numbers{};
    std::ranges::transform(items, numbers.begin(), [](const DataValue& item) { return item.Float(); });
    return numbers;
}

// From art pixels, top down, to fractions from the bottom left.
std::vector<float2> Outline(const DataValue& list, float2 size) {
    const std::vector<DataValue> numbers = list.Items();
    list.Require(numbers.size() >= 6 && numbers.size() % 2 == 0, "must hold three or more corners");
    std::vector<float2> corners;
    for (size_t i = 0; i < numbers.size(); i += 2) {
        // On art 200 high, a corner 50 from the top becomes 0.75.
        corners.emplace_back(numbers[i].Float() / size.x, 1 - numbers[i + 1].Float() / size.y);
    }
    return corners;
}

Sprite ReadSprite(const std::string& name, const DataValue& data, const std::vector<Atlas::Page>& pages) {
    // A negative number wraps to a huge size_t, so the single bound below covers it too.
    const size_t page = size_t(data["page"].Int());
    data["page"].Require(page < pages.size(), "is not a page of the atlas");
    const auto [x, y, width, height] = Numbers<4>(data["rect"]);
    const float2 room = pages[page].size;
    data["rect"].Require(x >= 0 && y >= 0 && width > 0 && height > 0 && x + width <= room.x && y + height <= room.y,
                         "lies outside its page");
    const auto size = Numbers<2>(data["size"]);
    const auto pivot = Numbers<2>(data["pivot"]);
    const auto border = data["border"].Exists() ? Numbers<4>(data["border"]) : std::array<float, 4>{};
    // The pivot stays in the units of `size`: 30 from the top of a height of 100 becomes 70 from
    // the bottom. In uv the bottom left corner comes first and has the larger y, since page rows
    // run top down: the rect 10, 20, 30, 40 gives (10, 60) and (40, 20), in page pixels rather
    // than fractions.
    Sprite sprite{.name = name,
                  .size = {size[0], size[1]},
                  .pivot = {pivot[0], size[1] - pivot[1]},
                  .border = {border[0], border[1], border[2], border[3]},
                  .page = int(page),
                  .uv = {{x, y + height}, {x + width, y}}};
    if (data["opaque"].Exists()) sprite.opaqueSlices = uint16_t(data["opaque"].Int() & Sprite::ALL_SLICES);
    if (data["outline"].Exists()) sprite.outline = Outline(data["outline"], sprite.size);
    if (data["sliceCores"].Exists()) {
        // Four numbers for each of nine slices, stored as they stand, without the flip and
        // division that `core` gets.
        const auto corners = Numbers<4 * 9>(data["sliceCores"]);
        for (size_t slice = 0; slice < sprite.sliceCores.size(); ++slice) {
            const float* const core = &corners[slice * 4];
            sprite.sliceCores[slice] = {{core[0], core[1]}, {core[2], core[3]}};
        }
    }
    if (data["core"].Exists()) {
        const auto [left, top, wide, high] = Numbers<4>(data["core"]);
        // With a height of 100, a top of 10 and a high of 30 give 0.6 to 0.9 from the bottom.
        sprite.core = {float2(left, size[1] - top - high) / sprite.size,
                       float2(left + wide, size[1] - top) / sprite.size};
    }
    return sprite;
}

}  // namespace

const Atlas& Atlas::Current() {
    return EngineState<Atlas>();
}

Atlas::Atlas() {
    const DataValue data = Assets::Read("atlas/sprites");
    for (const DataValue& page : data["pages"].Items()) {
        const int2 pageSize{data["pageSize"].Int(), page["height"].Int()};
        page.Require(pageSize.x > 0 && pageSize.x <= Sheet::WIDTH && pageSize.y > 0, "has an unusable size");
        pages.push_back({Assets::Root() / "atlas" / page["file"].Text(), pageSize});
    }
    for (const auto& [name, sprite] : data["sprites"].Members()) sprites.emplace(name, ReadSprite(name, sprite, pages));
}

const Sprite* Atlas::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}
