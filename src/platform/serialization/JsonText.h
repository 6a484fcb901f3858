#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// JSON that travels to and from the outside. Objects keep the order of their members.
class JsonText {
public:
    static constexpr int MAX_DEPTH = 64;

    // Throws std::invalid_argument for what is not JSON or is nested deeper than MAX_DEPTH. The message never quotes
    // the text, which may hold secrets.
    static nlohmann::ordered_json Parse(std::string_view text);

    // Compact. Bytes that are not UTF-8 become replacement characters.
    static std::string Write(const nlohmann::ordered_json& value);
};
