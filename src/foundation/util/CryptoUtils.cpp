/*
 * Wraps the platform's digests and Base64 in calls on strings, and derives the signing key from
 * two texts of the app settings. Results come back as text, except for Secret, Secret1 and
 * Base64Decode, which may return raw bytes.
 */
#include "foundation/util/CryptoUtils.h"

#include <istream>
#include <iterator>

#include "platform/assets/AppSettings.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/KeyPlugin.h"

std::string CryptoUtils::Secret(const std::string& k1, const std::string& k2) {
    unsigned char* const derived = _gen_key(k1.c_str(), k2.c_str(), int(k1.size()));
    // Copied by length, because a derived key may contain zero bytes. The copy has to come before
    // _mem_free releases the buffer.
    std::string key(derived, derived + k1.size());
    _mem_free(derived);
    return key;
}

std::string CryptoUtils::Secret1() {
    return Secret(AppSettings::Text("signing_k1"), AppSettings::Text("signing_k2"));
}

std::string CryptoUtils::Sign(std::string_view key, std::string_view message) {
    return Base64::Encode(Digest::HmacSha1(key, message));
}

std::string CryptoUtils::Sign(std::string_view key, std::istream& message) {
    // Reads from the stream's current position to its end, and holds all of it in memory.
    return Sign(key, std::string(std::istreambuf_iterator<char>(message), {}));
}

std::string CryptoUtils::Md5(std::string_view bytes) {
    // SecuredPrefs uses this text as its preference keys, so another format would no longer find
    // the stored entries.
    return Digest::Hex(Digest::Md5(bytes));
}

std::string CryptoUtils::Base64Encode(std::string_view text) {
    return Base64::Encode(text);
}

std::string CryptoUtils::Base64Decode(std::string_view text) {
    return Base64::Decode(text);
}
