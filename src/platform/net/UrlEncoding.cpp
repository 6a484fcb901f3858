/*
 * Rewrites text byte by byte for query values and form bodies. Both go through one loop and differ
 * in what replaces a space.
 */
#include "platform/net/UrlEncoding.h"

#include "platform/crypto/Digest.h"

namespace {

constexpr std::string_view RESERVED = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

std::string Encode(std::string_view text, std::string_view space) {
    std::string encoded;
    for (const char byte : text) {
        if (byte == ' ') {
            encoded += space;
        } else if (byte < '!' || byte > '~' || RESERVED.find(byte) != std::string_view::npos) {
            // Takes in control bytes and, whether char is signed or not, the bytes of UTF-8
            // sequences: é gives %c3%a9.
            encoded += "%" + Digest::Hex({&byte, 1});
        } else {
            encoded += byte;
        }
    }
    return encoded;
}

}  // namespace

std::string UrlEncoding::Escape(std::string_view text) {
    return Encode(text, "+");
}

std::string UrlEncoding::Form(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += Encode(name, "%20") + '=' + Encode(value, "%20");
    }
    return body;
}
