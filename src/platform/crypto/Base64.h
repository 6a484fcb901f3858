#pragma once

#include <string>
#include <string_view>

// Standard Base64 with padding.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);

    // Skips white space, and throws std::invalid_argument on anything else that is not Base64.
    static std::string Decode(std::string_view text);
};
