#include "platform/serialization/JsonText.h"

#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The parser copes with any depth, but copying or writing its result recurses. And it compares each key with all those
// before it in the object, so its time grows with the square of their number.
void CheckLimits(std::string_view text) {
    std::vector<size_t> members;  // so far, of each object or array that is open
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char sign = text[i];
        if (sign == '"') {
            quoted = !quoted;
        } else if (quoted) {
            i += sign == '\\';
        } else if (sign == '[' || sign == '{') {
            if (members.size() == JsonText::MAX_DEPTH) throw std::invalid_argument("The JSON is nested too deeply");
            members.push_back(0);
        } else if (members.empty()) {
            continue;
        } else if (sign == ']' || sign == '}') {
            members.pop_back();
        } else if (sign == ':' && ++members.back() > JsonText::MAX_MEMBERS) {
            throw std::invalid_argument("A JSON object has too many members");
        }
    }
}

}  // namespace

Json JsonText::Parse(std::string_view text) {
    CheckLimits(text);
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
