#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// JSON that travels to and from the outside. Objects keep the order of their members.
class JsonText {
public:
    static constexpr size_t MAX_DEPTH = 64;
    static constexpr size_t MAX_MEMBERS = 1024;  // of one object; an array may be of any length

    // Throws std::invalid_argument for what is not JSON or exceeds a limit. The message never quotes the text,
    // which may hold secrets.
    static nlohmann::ordered_json Parse(std::string_view text);

    // Compact. Bytes that are not UTF-8 become replacement characters.
    static std::string Write(const nlohmann::ordered_json& value);
};
