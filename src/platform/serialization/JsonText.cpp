#include "platform/serialization/JsonText.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The parser copes with any depth, but copying or writing its result recurses.
void CheckDepth(std::string_view text) {
    int64_t depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char sign = text[i];
        if (sign == '"') {
            quoted = !quoted;
        } else if (quoted) {
            i += sign == '\\';
        } else if (sign == '[' || sign == '{') {
            if (++depth > JsonText::MAX_DEPTH) throw std::invalid_argument("The JSON is nested too deeply");
        } else if (sign == ']' || sign == '}') {
            --depth;
        }
    }
}

}  // namespace

Json JsonText::Parse(std::string_view text) {
    CheckDepth(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw std::invalid_argument("JSON parse error at byte " + std::to_string(error.byte));
    } catch (const Json::out_of_range&) {
        throw std::invalid_argument("The JSON holds a number that is too large");
    }
}

std::string JsonText::Write(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
