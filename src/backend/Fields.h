#pragma once

#include <nlohmann/json.hpp>

// Any value that travels to or from the backend. A number written with a decimal point is a double, and one without a
// 64-bit integer.
using FieldValue = nlohmann::ordered_json;

// A value that is a map: text keys, in the order in which they were added.
using Fields = FieldValue;
