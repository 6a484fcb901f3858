#include "platform/crypto/Digest.h"

#include <stdexcept>

#include <fmt/core.h>
// for the one-shot MD5 of the library's older interface, which it keeps though it calls it deprecated
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>

namespace {

std::string Hmac(const EVP_MD* hash, std::string_view key, std::string_view message) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    // A null key would mean "the previous key" to the library.
    const char* const keyBytes = key.empty() ? "" : key.data();
    const auto* const messageBytes = reinterpret_cast<const unsigned char*>(message.data());
    if (!HMAC(hash, keyBytes, int(key.size()), messageBytes, message.size(), mac, &size)) {
        throw std::runtime_error("HMAC is not available");
    }
    return {mac, mac + size};
}

}  // namespace

// Every start hashes the names of the secured preferences. Through EVP the first hash would start the library's
// providers, which touch two megabytes of its code that stay counted as the game's memory; nothing else at the start
// needs them.
std::string Digest::Md5(std::string_view bytes) {
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return {digest, digest + sizeof digest};
}

std::string Digest::HmacSha1(std::string_view key, std::string_view message) {
    return Hmac(EVP_sha1(), key, message);
}

std::string Digest::HmacSha256(std::string_view key, std::string_view message) {
    return Hmac(EVP_sha256(), key, message);
}

bool Digest::Equal(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Digest::Hex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}
