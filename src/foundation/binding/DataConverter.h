#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

// Turns a value on its way from a data provider into the type that its target wants.
struct DataConverter {
    enum class Type { None, String, Int, Long, Float, Double, Bool, NotBool };

    Type type = Type::None;
    std::string format = "{0}";  // for String
    double defaultValue = 0;     // for a text that is no number

    std::any Convert(const std::any& data) const { return Convert(data, type); }
    std::any Convert(const std::any& data, Type kind) const;

    // Empty for nothing; the type's name for what is neither a number, a boolean nor a text.
    static std::string Text(const std::any& data, std::string_view numberFormat = {});

    // The value of a plain or masked number.
    static std::optional<double> Number(const std::any& data);

private:
    bool Truth(const std::any& data) const;
};
