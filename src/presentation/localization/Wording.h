#pragma once

#include <string>
#include <string_view>

// What the game does to a localized text before showing it.
namespace Wording {

// With `value` in place of every `placeholder`. What `value` itself holds is left alone.
std::string Replace(std::string_view text, std::string_view placeholder, std::string_view value);

// Of UTF-8 text, for the Latin and Cyrillic letters of the game's languages, whatever the system's locale.
std::string ToUpper(std::string_view text);

}  // namespace Wording
