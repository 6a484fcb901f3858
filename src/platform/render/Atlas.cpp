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

Sprite ReadSprite(const std::string& name, const DataValue& data, const std::vector<Atlas::Page>& pages) {
    const size_t page = size_t(data["page"].Int());
    data["page"].Require(page < pages.size(), "is not a page of the atlas");
    const auto [x, y, width, height] = Numbers<4>(data["rect"]);
    const float2 room = pages[page].size;
    data["rect"].Require(x >= 0 && y >= 0 && width > 0 && height > 0 && x + width <= room.x && y + height <= room.y,
                         "lies outside its page");
    const auto size = Numbers<2>(data["size"]);
    const auto pivot = Numbers<2>(data["pivot"]);
    const auto border = data["border"].Exists() ? Numbers<4>(data["border"]) : std::array<float, 4>{};
    return {.name = name,
            .size = {size[0], size[1]},
            .pivot = {pivot[0], size[1] - pivot[1]},
            .border = {border[0], border[1], border[2], border[3]},
            .page = int(page),
            .uv = {{x, y + height}, {x + width, y}}};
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
