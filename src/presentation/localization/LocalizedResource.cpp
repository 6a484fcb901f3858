/*
 * Builds one language from its data entry: which language it is, the name of its file of texts,
 * and its fonts by key. Construction checks the entry but reads no texts; Load does that, and
 * GetString depends on it, while GetFont works from the start.
 */
#include "presentation/localization/LocalizedResource.h"

#include <algorithm>

#include "platform/assets/Assets.h"

namespace {

Localizer::Language ReadLanguage(const DataValue& data) {
    const std::optional<Localizer::Language> language = Localizer::LanguageNamed(data.Text());
    // The dereference below rests on this check, as an unknown name leaves the optional empty.
    data.Require(language.has_value(), "is not a language");
    return *language;
}

Typeface ReadFont(const DataValue& data) {
    if (data.Text() == "Default") return Typeface::Default;
    if (data.Text() == "Chinese") return Typeface::Chinese;
    if (data.Text() == "Japanese") return Typeface::Japanese;
    data.Fail("must be Default, Chinese or Japanese");
}

}  // namespace

LocalizedResource::LocalizedResource(const DataValue& data)
    : language(ReadLanguage(data["language"])), stringsName(data["strings"].Text()) {
    for (const auto& [key, font] : data["fonts"].Members()) {
        font.Require(std::find(FontKeys.begin(), FontKeys.end(), key) != FontKeys.end(), "is not a font key");
        fonts.push_back({key, ReadFont(font)});
    }
}

void LocalizedResource::Load() {
    // The file is read on the first call only. Later calls just index the same texts again.
    if (!stringsResource) stringsResource = std::make_unique<LocalizedStrings>(Assets::Read(stringsName));
    stringsResource->Load();
}

const std::string& LocalizedResource::GetString(std::string_view key) const {
    return stringsResource ? stringsResource->GetString(key) : LocalizedStrings::NotLocalized;
}

std::optional<Typeface> LocalizedResource::GetFont(std::string_view key) const {
    for (const FontItem& item : fonts) {
        if (item.key == key) return item.font;
    }
    // Tells the caller that this language sets no font for the key; LocalizedText then keeps the
    // typeface it has.
    return std::nullopt;
}
