#pragma once

#include <string>
#include <string_view>

// Hashes and message authentication. Here, as everywhere in the game, raw bytes travel in strings.
class Digest {
public:
    static std::string Md5(std::string_view bytes);
    static std::string HmacSha1(std::string_view key, std::string_view message);
    static std::string HmacSha256(std::string_view key, std::string_view message);

    // Takes as long wherever the two differ, so that a signature cannot be guessed byte by byte.
    static bool Equal(std::string_view a, std::string_view b);

    // Two lower-case digits for each byte.
    static std::string Hex(std::string_view bytes);
};
