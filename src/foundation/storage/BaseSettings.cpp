/*
 * Stores booleans, longs, doubles and colours as preference strings and parses them back. The
 * numeric getters go through Read, which chooses between the stored value and the fallback, and
 * Parsed discards a key whose text is not a number.
 */
#include "foundation/storage/BaseSettings.h"

#include <sstream>

#include "platform/serialization/Format.h"

namespace {

// A text that does not parse reads as absent, and is dropped so that it is reported only once.
template <class Number>
std::optional<Number> Parsed(std::string_view key, std::optional<Number> parsed) {
    if (!parsed) Preferences::Discard(key, "it is not a number");
    return parsed;
}

template <class Number>
Number Read(std::string_view key, Number fallback, std::optional<Number> (*parse)(std::string_view)) {
    // This must come before HasKey: a value dropped here then counts as absent and gives the
    // fallback.
    const std::string text = Preferences::GetString(key);  // which drops a value that is not a text
    if (!Preferences::HasKey(key)) return fallback;
    return Parsed(key, parse(text)).value_or(fallback);
}

}  // namespace

bool BaseSettings::GetBool(std::string_view key, bool fallback) {
    // The fallback passes through int as 0 or 1. A stored 2 reads as true, a stored -1 as false.
    return Read<int>(key, fallback, &ParseInt) > 0;
}

int64_t BaseSettings::GetLong(std::string_view key, int64_t fallback) {
    return Read(key, fallback, &ParseLong);
}

double BaseSettings::GetDouble(std::string_view key, double fallback) {
    return Read(key, fallback, &ParseDouble);
}

Color BaseSettings::GetColor(std::string_view key, Color fallback) {
    // The added comma ends the last part, so an empty one after a final comma still counts. Parts
    // beyond the fourth are ignored.
    std::istringstream text(GetString(key) + ",");
    std::vector<std::string> parts;
    for (std::string part; std::getline(text, part, ',');) parts.push_back(part);
    if (parts.size() < 4) return fallback;

    float channels[4];
    for (int i = 0; i < 4; ++i) {
        // One bad channel discards the whole colour, not just that part.
        const std::optional<float> channel = Parsed(key, ParseFloat(parts[i]));
        if (!channel) return fallback;
        channels[i] = *channel;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

void BaseSettings::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "1" : "0");
}

void BaseSettings::SetLong(std::string_view key, int64_t value) {
    SetString(key, NumberText(value));
}

void BaseSettings::SetDouble(std::string_view key, double value) {
    // Seventeen significant digits are enough for a double to read back unchanged.
    SetString(key, NumberText(value, "G17"));
}

void BaseSettings::SetColor(std::string_view key, Color value) {
    SetString(key, Format("{0},{1},{2},{3}", value.r, value.g, value.b, value.a));
}
