#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

// Signs what the game sends to its backend. Texts are UTF-8, so one overload serves a text and its bytes alike.
class CryptoUtils {
public:
    // The signing key for two inputs, as long as `k1`. It is derived anew for each use, and never kept or logged.
    static std::string Secret(const std::string& k1, const std::string& k2);
    static std::string Secret1();  // of the settings signing_k1 and signing_k2
    static std::string Secret2() { return Secret1(); }

    // Base64 of the HMAC-SHA1.
    static std::string Sign(std::string_view key, std::string_view message);
    static std::string Sign(std::string_view key, std::istream& message);
    static std::string Sign(std::string_view message) { return Sign(Secret1(), message); }
    static std::string Sign(std::istream& message) { return Sign(Secret1(), message); }

    // In lower-case hexadecimal.
    static std::string Md5(std::string_view bytes);

    static std::string Base64Encode(std::string_view text);
    static std::string Base64Decode(std::string_view text);  // throws when it is not Base64
};
