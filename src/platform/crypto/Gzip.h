#pragma once

#include <string>
#include <string_view>

// The gzip format, in memory.
class Gzip {
public:
    static std::string Compress(std::string_view bytes);

    // Throws std::runtime_error when the stream is broken, cut short, or holds more than `maxBytes`.
    static std::string Decompress(std::string_view zipped, size_t maxBytes);
};
