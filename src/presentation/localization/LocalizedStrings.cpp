/*
 * Sorts a language's flat table of texts into packs by category and finds them again by key. The
 * CATEGORIES table links each category to its name and its list of keys, and both the sorting and
 * the key lists go through it. The constructor only fills the packs; until Load has built the
 * index, GetString finds nothing and returns NotLocalized.
 */
#include "presentation/localization/LocalizedStrings.h"

#include <algorithm>

#include "platform/assets/DataValue.h"
#include "presentation/localization/Keys.h"

namespace {

using Category = LocalizedStrings::Category;

struct CategoryInfo {
    Category category;
    const char* name;
    _Keys::List (*keys)();
};

// Searched from the top, so a key listed under two categories belongs to the upper one. A new
// category needs a row here, or it gets no pack and no keys.
constexpr CategoryInfo CATEGORIES[] = {
    {Category::MainScene, "MainScene", _Keys::Main},
    {Category::More, "More", _Keys::More},
    {Category::Settings, "Settings", _Keys::Setting},
    {Category::Trophies, "Trophies", _Keys::Trophy},
    {Category::Cars, "Cars", _Keys::Car},
    {Category::Generators, "Generators", _Keys::Generator},
    {Category::MagicTools, "MagicTools", _Keys::Magic},
    {Category::Cards, "Cards", _Keys::Card},
    {Category::PowerUps, "PowerUps", _Keys::PowerUp},
    {Category::Tutorial, "Tutorial", _Keys::Tutorial},
};

}  // namespace

const std::string LocalizedStrings::NotLocalized = "(Not localized)";

std::span<const std::string_view> LocalizedStrings::StringPack::GetKeys(Category category) {
    for (const CategoryInfo& info : CATEGORIES) {
        if (info.category == category) return info.keys();
    }
    return {};
}

Category LocalizedStrings::CategoryOf(std::string_view key) {
    for (const CategoryInfo& info : CATEGORIES) {
        const _Keys::List keys = info.keys();
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) return info.category;
    }
    return Category::MainScene;
}

LocalizedStrings::LocalizedStrings(const DataValue& table) {
    // Comes first so that GetPack below cannot return null: CategoryOf answers with a category
    // from the table or with MainScene, which is in the table too.
    GenerateEmptyPacks();
    for (const auto& [key, text] : table.Members()) GetPack(CategoryOf(key))->strings.push_back({key, text.Text()});
}

void LocalizedStrings::Load() {
    // The index holds views of the keys and pointers to the values, not copies. Adding to a pack
    // can move its strings, so old entries must not be kept.
    mappedItems.clear();
    for (const StringPack& pack : packs) {
        for (const StringItem& item : pack.strings) mappedItems[item.key] = &item.value;
    }
}

// The returned reference leads into a pack, so it holds only as long as that text stays in place.
const std::string& LocalizedStrings::GetString(std::string_view key) const {
    const auto found = mappedItems.find(key);
    return found == mappedItems.end() ? NotLocalized : *found->second;
}

LocalizedStrings::StringPack* LocalizedStrings::GetPack(Category category) {
    for (StringPack& pack : packs) {
        if (pack.category == category) return &pack;
    }
    return nullptr;
}

void LocalizedStrings::GenerateEmptyPacks() {
    for (const CategoryInfo& info : CATEGORIES) {
        // Packs that exist are left as they are, so a second call adds nothing.
        if (!GetPack(info.category)) packs.push_back({info.name, info.category, {}});
    }
}
