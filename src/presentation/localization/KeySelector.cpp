/*
 * Works out a key's category once, on construction, but looks up its text on every call, so a
 * change of language shows.
 */
#include "presentation/localization/KeySelector.h"

#include "platform/assets/DataValue.h"
#include "presentation/localization/Localizer.h"

KeySelector::KeySelector(std::string_view key) : category(LocalizedStrings::CategoryOf(key)), key(key) {}

KeySelector::KeySelector(const DataValue& data) : KeySelector(data.Text()) {}

const std::string& KeySelector::Text() const {
    return Localizer::GetString(key);
}
