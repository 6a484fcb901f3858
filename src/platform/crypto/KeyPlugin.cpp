/*
 * The key is a zero-filled array from new[], into which at most the MAC's 32 bytes are copied,
 * hence the delete[] in _mem_free.
 */
#include "platform/crypto/KeyPlugin.h"

#include <algorithm>

#include "platform/crypto/Digest.h"

unsigned char* _gen_key(const char* k1, const char* k2, int length) {
    const std::string mac = Digest::HmacSha256(k1, k2);
    auto* const key = new unsigned char[size_t(length)]();
    std::copy_n(mac.begin(), std::min(size_t(length), mac.size()), key);
    return key;
}

void _mem_free(unsigned char* key) {
    delete[] key;
}
