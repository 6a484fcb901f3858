#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the game does to a localized text before showing it.
namespace Wording {

// With `value` in place of every `placeholder`. What `value` itself holds is left alone.
std::string Replace(std::string_view text, std::string_view placeholder, std::string_view value);

// Cut at every separator; empty pieces count.
std::vector<std::string> Split(std::string_view text, char separator);

// Of UTF-8 text, for the Latin and Cyrillic letters of the game's languages, whatever the system's locale.
std::string ToUpper(std::string_view text);

}  // namespace Wording
