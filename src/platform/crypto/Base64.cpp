/*
 * Wraps OpenSSL's one-shot block calls for Base64. Both directions size the result string first
 * and let the library write straight into its buffer through Raw. Encode needs no checks, while
 * Decode strips white space and proves the shape of the text before the library sees it.
 */
#include "platform/crypto/Base64.h"

#include <algorithm>
#include <stdexcept>

#include <openssl/evp.h>

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

unsigned char* Raw(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Four characters for each three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Raw(text), reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library takes padding anywhere and counts it as data, so the shape is checked here.
    const size_t end = std::min(digits.find_first_not_of(ALPHABET), digits.size());
    const size_t padding = digits.size() - end;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', end) != std::string::npos) {
        throw std::invalid_argument("The text is not valid Base64");
    }
    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Raw(bytes), Raw(digits), int(digits.size()));
    // The library decodes each padding sign to a zero byte. "TQ==" has padding 2, so its 3 decoded
    // bytes shrink to 1.
    bytes.resize(bytes.size() - padding);
    return bytes;
}
