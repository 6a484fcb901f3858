#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class DataValue;

// The texts of one language, in packs by category. Lookups see the packs as they stood at the last Load.
class LocalizedStrings {
public:
    enum class Category {
        MainScene,
        More,
        Settings,
        Trophies,
        Cars,
        Generators,
        MagicTools,
        Cards,
        PowerUps,
        Tutorial
    };

    struct StringItem {
        std::string key;
        std::string value;
    };

    struct StringPack {
        // The catalogue's keys of a category.
        static std::span<const std::string_view> GetKeys(Category category);
        std::span<const std::string_view> Keys() const { return GetKeys(category); }

        std::string name;
        Category category = Category::MainScene;
        std::vector<StringItem> strings;
    };

    static const std::string NotLocalized;

    // The category under which the catalogue lists a key; MainScene for one that it does not list.
    static Category CategoryOf(std::string_view key);

    LocalizedStrings() = default;
    explicit LocalizedStrings(const DataValue& table);  // {"KEY": "text", ...}
    LocalizedStrings(const LocalizedStrings&) = delete;
    LocalizedStrings& operator=(const LocalizedStrings&) = delete;

    // Indexes the packs anew, as is needed after any change to them. Of two texts with one key, the later wins.
    void Load();

    const std::string& GetString(std::string_view key) const;

    // The first pack of the category, or null.
    StringPack* GetPack(Category category);

    // Appends an empty pack for each category that has none.
    void GenerateEmptyPacks();

    std::vector<StringPack> packs;

private:
    std::unordered_map<std::string_view, const std::string*> mappedItems;  // points into the packs
};
