/*
 * Expands a pattern in one pass from left to right. FormatList copies plain characters and hands
 * what stands between two braces to Fill, which picks the argument, formats it and pads it. When
 * Fill gives nothing, the brace is copied like any other character and the scan goes on behind it.
 */
#include "platform/serialization/Format.h"

#include <algorithm>
#include <exception>

namespace {

constexpr int MAX_WIDTH = 1000;

// Cuts `text` at the first separator and gives what stood behind it.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

// The text for what stands between two braces; nothing when that is not a place that can be filled.
std::optional<std::string> Fill(std::string_view place, std::initializer_list<FormatArgument> arguments) {
    // The format is cut off first because it may hold commas itself: "0,6:#,##0" gives the format
    // "#,##0", then the width 6 and the index 0.
    const std::string_view format = CutAt(place, ':').value_or("");
    const std::optional<int> width = ParseInt(CutAt(place, ',').value_or("0"));
    const int index = ParseInt(place).value_or(-1);
    if (index < 0 || index >= int(arguments.size())) return std::nullopt;
    if (!width || *width < -MAX_WIDTH || *width > MAX_WIDTH) return std::nullopt;
    try {
        std::string text = arguments.begin()[index].Text(format);
        // For "42", a width of 6 puts four spaces in front and -6 puts them behind. Longer text is
        // not cut. The width counts bytes.
        return text.insert(*width < 0 ? text.size() : 0, std::max(std::abs(*width) - int(text.size()), 0), ' ');
    } catch (const std::exception&) {
        // FormatList is noexcept, so an exception that got out of here would end the program.
        return std::nullopt;
    }
}

}  // namespace

std::string FormatArgument::WriteText(const void* text, std::string_view) {
    return ToText(static_cast<const char*>(text));
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) noexcept {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        // Skips the second brace of the pair; the first is appended below.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            ++at;
        } else if (rest[0] == '{') {
            // Stops at either brace, so in "{a{0}" the first one is literal and {0} is still
            // filled.
            const size_t end = rest.find_first_of("{}", 1);
            const bool closed = end != std::string_view::npos && rest[end] == '}';
            if (const auto filled = closed ? Fill(rest.substr(1, end - 1), arguments) : std::nullopt) {
                text += *filled;
                // Moves to the closing brace, which the loop's own step then passes.
                at += end;
                continue;
            }
        }
        text += rest[0];
    }
    return text;
}
