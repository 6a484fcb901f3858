#pragma once

#include <string>

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

// The backend's side of the signing, written from docs/backend.md with none of the client's code.
namespace peer {

using Json = nlohmann::ordered_json;

inline const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

inline std::string Encode(const std::string& bytes) {
    std::basic_string<unsigned char> text(bytes.size() * 2 + 4, 0);
    return {text.data(), text.data() + EVP_EncodeBlock(text.data(), Bytes(bytes), int(bytes.size()))};
}

inline Json DecodeJson(const std::string& text) {
    std::basic_string<unsigned char> bytes(text.size() + 1, 0);
    EVP_DecodeBlock(bytes.data(), Bytes(text), int(text.size()));
    return Json::parse(reinterpret_cast<const char*>(bytes.c_str()));
}

inline std::string Mac(const EVP_MD* hash, const std::string& key, const std::string& message) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    HMAC(hash, key.data(), int(key.size()), Bytes(message), message.size(), mac, &size);
    return {mac, mac + size};
}

inline std::string Sign(const std::string& message) {
    return Encode(Mac(EVP_sha1(), Mac(EVP_sha256(), "quorvant-dev-k1!", "quorvant-dev-k2!").substr(0, 16), message));
}

inline std::string SignedReply(const std::string& result) {
    return Json{{"signed", 1}, {"r", Encode(result)}, {"s", Sign(Encode(result))}}.dump();
}

// What someone on the way could send: the same form under a signature that is not the backend's.
inline std::string ForgedReply(const std::string& result) {
    return Json{{"signed", 1}, {"r", Encode(result)}, {"s", Sign("something else")}}.dump();
}

}  // namespace peer
