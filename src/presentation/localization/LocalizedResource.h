#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "presentation/localization/LocalizedStrings.h"
#include "presentation/localization/Localizer.h"

// One language's texts and fonts. Its file of texts is read only when the language is first needed.
class LocalizedResource {
public:
    static constexpr std::string_view FONT_1 = "FONT_1";  // also the font of every text that names none
    static constexpr std::string_view FONT_2 = "FONT_2";
    static constexpr std::string_view FONT_3 = "FONT_3";
    static constexpr std::array FontKeys{FONT_1, FONT_2, FONT_3};

    explicit LocalizedResource(const DataValue& data);

    void Load();

    // "(Not localized)" for a key that this language lacks, and for every key before Load.
    const std::string& GetString(std::string_view key) const;
    std::optional<Typeface> GetFont(std::string_view key) const;

    const Localizer::Language language;

private:
    struct FontItem {
        std::string key;
        Typeface font;
    };

    std::string stringsName;
    std::unique_ptr<LocalizedStrings> stringsResource;
    std::vector<FontItem> fonts;
};
