#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A number as text, the same on every machine. Without a format it is the plain text: at most 15 significant digits
// for a double and 7 for a float, so 0.1 * 3 * 100 reads 30. A format rounds that decimal text, halves away from zero.
// It is either a letter with an optional precision (G17 significant digits, F0 decimals, N2 decimals and thousands, D2
// and X2 padded integers) or a picture such as "0.##", "00" or "#.##%": 0 is a digit that always shows, # one that
// shows when it matters, a comma groups thousands, % multiplies by 100, and anything else stands for itself.
std::string NumberText(double value, std::string_view format = {});
std::string NumberText(float value, std::string_view format = {});
std::string NumberText(int32_t value, std::string_view format = {});
std::string NumberText(int64_t value, std::string_view format = {});
std::string NumberText(uint64_t value, std::string_view format = {});

// Nothing unless the whole text, but for white space around it, is one number within the type's range.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
