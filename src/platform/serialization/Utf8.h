#pragma once

#include <string>
#include <string_view>

// Whether a text is well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates and
// nothing beyond U+10FFFF. The JSON writers keep exactly such a text unchanged and replace the bytes of any other, so
// a text from outside that is to be stored as it came must pass this first.
bool IsUtf8(std::string_view text);

// The text with every byte that is not part of a well-formed sequence written as "\xNN", for a text that must stay
// UTF-8 whatever it quotes.
std::string EscapedUtf8(std::string_view text);
