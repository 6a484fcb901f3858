#pragma once

#include <string>
#include <string_view>

#include "backend/Fields.h"

// The texts in which requests and replies reach the log. Passwords and tokens are masked in all of them, at any depth
// and also inside a result that is still in Base64.
class FieldDump {
public:
    static constexpr const char* MASK = "********";

    // One line for each value, with nested maps indented. A null gets no line: its key is logged instead.
    static std::string Lines(const Fields& fields, int indent = 0);

    // A reply's body as compact JSON. Of anything else, which cannot be masked, only the length.
    static std::string Body(std::string_view body);

    static std::string_view KindOf(const FieldValue& value);
};
