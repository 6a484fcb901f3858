#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encoding, in lower-case hexadecimal. Letters, digits and ( ) * - . _ ~ stay as they are.
class UrlEncoding {
public:
    // One value of a URL's query, where a space is a plus sign.
    static std::string Escape(std::string_view text);

    // The body of a form, in the order of its fields. Here a space is %20.
    static std::string Form(const FormFields& fields);
};
