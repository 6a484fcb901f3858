#pragma once

#include <algorithm>
#include <string_view>

// For the words of a protocol or a file format: only the letters A to Z have a case here.
inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}
