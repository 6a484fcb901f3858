#include "platform/serialization/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace {

constexpr size_t NONE = std::string_view::npos;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number 0.`digits` times ten to the `point`. The digits never end in a zero, so zero has none.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    static Decimal Of(double value, int significant) {
        const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const size_t exponent = text.find('e');
        Decimal number{value < 0, text.substr(0, exponent), std::stoi(text.substr(exponent + 1)) + 1};
        std::erase(number.digits, '.');
        return number.Trimmed();
    }

    static Decimal Of(std::string integer) {
        const bool negative = std::erase(integer, '-') > 0;
        return Decimal{negative, integer, int(integer.size())}.Trimmed();
    }

    Decimal Trimmed() {
        digits.erase(digits.find_last_not_of('0') + 1);
        return digits.empty() ? Decimal{} : *this;
    }

    Decimal Rounded(int keptDigits) const {
        if (keptDigits >= int(digits.size())) return *this;
        if (keptDigits < 0) return {};
        Decimal number{negative, digits.substr(0, keptDigits), point};
        if (digits[keptDigits] < '5') return number.Trimmed();
        number.digits.erase(number.digits.find_last_not_of('9') + 1);
        if (number.digits.empty()) return {negative, "1", point + 1};
        ++number.digits.back();
        return number;
    }

    std::string Sign() const { return negative ? "-" : ""; }

    std::string Whole(size_t minDigits) const {
        std::string text = digits;
        text.resize(std::max(point, 0), '0');
        return std::string(minDigits - std::min(minDigits, text.size()), '0') + text;
    }

    // With its point, unless it is empty.
    std::string Fraction(size_t minDigits) const {
        std::string text(std::max(-point, 0), '0');
        text += digits.substr(std::clamp(point, 0, int(digits.size())));
        if (text.size() < minDigits) text.resize(minDigits, '0');
        return text.empty() ? text : "." + text;
    }
};

// A format of one letter and at most two digits. The letter is 0 when the format is a picture.
struct LetterFormat {
    char letter = 0;
    std::optional<int> precision;

    explicit LetterFormat(std::string_view format) {
        if (format.empty()) format = "G";
        const char upper = char(format[0] & ~0x20);
        if (format.size() > 3 || std::string_view("DFGNX").find(upper) == NONE) return;
        if (!std::all_of(format.begin() + 1, format.end(), IsDigit)) return;
        letter = upper;
        precision = ParseInt(format.substr(1));
    }

    int SignificantDigits(int plain) const { return letter == 'G' && precision > 0 ? *precision : plain; }
};

std::string General(Decimal number, int significant) {
    number = number.Rounded(significant);
    const int exponent = number.point - 1;
    if (exponent > -5 && exponent < significant) return number.Sign() + number.Whole(1) + number.Fraction(0);
    number.point = 1;
    return fmt::format("{}{}{}E{:+03}", number.Sign(), number.Whole(1), number.Fraction(0), exponent);
}

std::string Grouped(std::string whole) {
    for (int at = int(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
    return whole;
}

std::string Pictured(Decimal number, std::string_view picture) {
    const size_t first = picture.find_first_of("0#.");
    if (first == NONE) return std::string(picture);
    const size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view places = picture.substr(first, end - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));

    if (!number.digits.empty()) number.point += 2 * int(std::ranges::count(picture, '%'));
    number = number.Rounded(number.point + int(fraction.size()));

    const std::string_view forced = whole.substr(std::min(whole.find('0'), whole.size()));
    const std::string digits = number.Whole(forced.size() - std::ranges::count(forced, ','));
    return fmt::format("{}{}{}{}{}", number.Sign(), picture.substr(0, first),
                       whole.find(',') == NONE ? digits : Grouped(digits), number.Fraction(fraction.rfind('0') + 1),
                       picture.substr(end));
}

std::string Formatted(const Decimal& number, std::string_view format, int plainDigits) {
    const LetterFormat standard(format);
    const std::string decimals(standard.precision.value_or(2), '0');
    switch (standard.letter) {
        case 0: return Pictured(number, format);
        case 'F': return Pictured(number, "0." + decimals);
        case 'N': return Pictured(number, "#,0." + decimals);
        case 'D': return Pictured(number, std::string(std::max(standard.precision.value_or(1), 1), '0'));
        default: return General(number, standard.SignificantDigits(plainDigits));
    }
}

std::string RealText(double value, std::string_view format, int plainDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const int significant = std::clamp(LetterFormat(format).SignificantDigits(plainDigits), plainDigits, 17);
    return Formatted(Decimal::Of(value, significant), format, plainDigits);
}

template <class Integer>
std::string IntegerText(Integer value, std::string_view format) {
    if (format.empty()) return std::to_string(value);
    const LetterFormat standard(format);
    if (standard.letter != 'X') return Formatted(Decimal::Of(std::to_string(value)), format, 20);
    const std::make_unsigned_t<Integer> bits = value;
    return fmt::format(fmt::runtime(format[0] == 'x' ? "{:0{}x}" : "{:0{}X}"), bits, standard.precision.value_or(1));
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view SPACE = " \t\n\v\f\r";
    text = text.substr(0, text.find_last_not_of(SPACE) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(SPACE), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string NumberText(double value, std::string_view format) {
    return RealText(value, format, 15);
}

std::string NumberText(float value, std::string_view format) {
    return RealText(value, format, 7);
}

std::string NumberText(int32_t value, std::string_view format) {
    return IntegerText(value, format);
}

std::string NumberText(int64_t value, std::string_view format) {
    return IntegerText(value, format);
}

std::string NumberText(uint64_t value, std::string_view format) {
    return IntegerText(value, format);
}

std::optional<int32_t> ParseInt(std::string_view text) {
    return Parse<int32_t>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}
