/*
 * Compresses and unpacks gzip data held in memory. Each public method sets up a zlib stream and
 * passes it, with deflate or inflate as the step, to one shared loop that gathers the output chunk
 * by chunk until zlib reports the end.
 */
#include "platform/crypto/Gzip.h"

#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace {

// Adding 16 to the window bits makes zlib use the gzip header and trailer instead of its own.
constexpr int GZIP_WINDOW = MAX_WBITS + 16;
constexpr int DEFAULT_MEMORY_LEVEL = 8;

std::string Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string_view input, size_t maxBytes) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = uInt(input.size());
    std::string output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        Bytef chunk[16384];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = step(&stream, flush);
        // Input that is cut short ends here too: with nothing left to read, inflate reports
        // Z_BUF_ERROR instead of Z_OK.
        if (status != Z_OK && status != Z_STREAM_END) throw std::runtime_error("The gzip stream is damaged");
        output.append(chunk, stream.next_out);
        // Checked after each chunk, so a small input that unpacks to a huge output is stopped at
        // most 16384 bytes past the limit.
        if (output.size() > maxBytes) throw std::runtime_error("The gzip stream holds too much");
    }
    return output;
}

}  // namespace

std::string Gzip::Compress(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, DEFAULT_MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
    // Frees zlib's own state on leaving, also when Pump throws.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> closer(&stream, &deflateEnd);
    return Pump(stream, &deflate, Z_FINISH, bytes, SIZE_MAX);
}

std::string Gzip::Decompress(std::string_view zipped, size_t maxBytes) {
    z_stream stream{};
    inflateInit2(&stream, GZIP_WINDOW);
    const std::unique_ptr<z_stream, int (*)(z_streamp)> closer(&stream, &inflateEnd);
    return Pump(stream, &inflate, Z_NO_FLUSH, zipped, maxBytes);
}
