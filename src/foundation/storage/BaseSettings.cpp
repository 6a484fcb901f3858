#include "foundation/storage/BaseSettings.h"

#include <sstream>

#include "platform/serialization/Format.h"

namespace {

template <class Number>
Number Required(std::optional<Number> parsed, std::string_view key) {
    if (!parsed) throw StoredDataError(Format("The preference {0} is not a number", key));
    return *parsed;
}

}  // namespace

bool BaseSettings::GetBool(std::string_view key, bool fallback) {
    return Required(ParseInt(GetString(key, fallback ? "1" : "0")), key) > 0;
}

int64_t BaseSettings::GetLong(std::string_view key, int64_t fallback) {
    return Required(ParseLong(GetString(key, NumberText(fallback))), key);
}

double BaseSettings::GetDouble(std::string_view key, double fallback) {
    return Required(ParseDouble(GetString(key, NumberText(fallback, "G17"))), key);
}

Color BaseSettings::GetColor(std::string_view key, Color fallback) {
    std::istringstream text(GetString(key) + ",");
    std::vector<std::string> parts;
    for (std::string part; std::getline(text, part, ',');) parts.push_back(part);
    if (parts.size() < 4) return fallback;
    const auto channel = [&](size_t index) { return Required(ParseFloat(parts[index]), key); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void BaseSettings::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "1" : "0");
}

void BaseSettings::SetLong(std::string_view key, int64_t value) {
    SetString(key, NumberText(value));
}

void BaseSettings::SetDouble(std::string_view key, double value) {
    SetString(key, NumberText(value, "G17"));
}

void BaseSettings::SetColor(std::string_view key, Color value) {
    SetString(key, Format("{0},{1},{2},{3}", value.r, value.g, value.b, value.a));
}

int64_t BaseSettings::PrefsGetLong(std::string_view key, int64_t fallback) {
    return ParseLong(GetString(key)).value_or(fallback);
}
