#pragma once

#include <string>

#include "presentation/localization/LocalizedStrings.h"

// Names a text inside a data file, where it is written as its key: "nameKey": "MAG.TOOL_1".
struct KeySelector {
    KeySelector() = default;
    KeySelector(std::string_view key);
    explicit KeySelector(const DataValue& data);

    // In the current language.
    const std::string& Text() const;

    LocalizedStrings::Category category = LocalizedStrings::Category::MainScene;
    std::string key;
};
