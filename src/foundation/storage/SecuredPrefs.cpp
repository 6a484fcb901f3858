/*
 * Keeps each switch in the preferences as the serialized form of a SecuredInt with a random key.
 * Writing, reading and deleting all pass the name through Md5, so they meet at the same entry.
 */
#include "foundation/storage/SecuredPrefs.h"

#include "foundation/storage/SecuredInt.h"
#include "foundation/util/CryptoUtils.h"
#include "platform/device/Preferences.h"
#include "platform/objects/Random.h"

std::string SecuredPrefs::Md5(std::string_view text) {
    return CryptoUtils::Md5(text);
}

bool SecuredPrefs::GetBool(std::string_view name, bool fallback) {
    const std::string key = Md5(name);
    return Preferences::HasKey(key) ? SecuredInt(Preferences::GetString(key)) > 0 : fallback;
}

void SecuredPrefs::Set(std::string_view name, bool value) {
    // Zero lies in neither range, so the sign alone carries the switch: 57 reads back as true and
    // -57 as false.
    const int number = value ? Random::Range(1, INT32_MAX) : Random::Range(INT32_MIN, -1);
    Preferences::SetString(Md5(name), SecuredInt(SecuredInt::RandomKey(), number).ToSerializedString());
}

void SecuredPrefs::DeleteKey(std::string_view name) {
    Preferences::DeleteKey(Md5(name));
}
