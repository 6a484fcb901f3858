/*
 * Gives typed access to the values of one stored file. The public getters and setters fix the C++
 * type for a key, and the private Get and the inherited Set do the lookup and the writing on
 * StoredValue entries. The constructor tries the known keys with their types before other code can
 * read them.
 */
#pragma once

#include "foundation/storage/ObjectSerializationDataStorage.h"
#include "foundation/storage/SecuredDouble.h"
#include "foundation/storage/SecuredInt.h"
#include "foundation/storage/StorageSingleton.h"

// The values of "setting.dat", each stored with its exact type. A getter gives its fallback when the key is absent, and
// throws a StoredDataError when the value has another type. Setters change memory only.
class SettingDataStorage : public ObjectSerializationDataStorage<StoredValue>,
                           public StorageSingleton<SettingDataStorage> {
public:
    static constexpr std::string_view InstanceName = "setting.dat";

    static constexpr std::string_view KEY_COINS = "KEY_COINS";
    // Differs from the "KEY_CURRENT_LEVEL" that the constructor reads for an unmasked level, so
    // one file can hold both entries.
    static constexpr std::string_view KEY_SECURED_LEVEL = "_KEY_CURRENT_LEVEL_";
    static constexpr std::string_view KEY_CURRENT_TRACK = "KEY_CURRENT_TRACK";
    static constexpr std::string_view KEY_LAST_ACTIVE_TIME = "KEY_LAST_ACTIVE_TIME";

    // Discards coins that are negative or not finite. A plain level is copied to the masked key
    // only while that key gives 0: a plain 12 beside a masked 15 leaves 15 in place.
    SettingDataStorage();

    std::string GetString(std::string_view key, std::string fallback) const { return Get(key, std::move(fallback)); }
    int GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
    int64_t GetLong(std::string_view key, int64_t fallback) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
    double GetDouble(std::string_view key, double fallback) const { return Get(key, fallback); }
    bool GetBool(std::string_view key, bool fallback) const { return Get(key, fallback); }
    // The entry itself is a plain double, which SecuredDouble wraps only on the way out. GetDouble
    // and GetNumber can therefore read the same key.
    SecuredDouble GetNumber(std::string_view key, double fallback) const { return GetDouble(key, fallback); }
    SecuredInt GetSecuredInt(std::string_view key, int fallback) const;

    void SetString(std::string_view key, const std::string& value) { Set(key, StoredValue::From(value)); }
    void SetInt(std::string_view key, int value) { Set(key, StoredValue::From(value)); }
    void SetLong(std::string_view key, int64_t value) { Set(key, StoredValue::From(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, StoredValue::From(value)); }
    void SetDouble(std::string_view key, double value) { Set(key, StoredValue::From(value)); }
    void SetBool(std::string_view key, bool value) { Set(key, StoredValue::From(value)); }
    void SetNumber(std::string_view key, SecuredDouble value) { SetDouble(key, value); }
    // Unlike SetNumber, this stores the masked type itself, so the entry has to be read with
    // GetSecuredInt and not with GetInt.
    void SetSecuredInt(std::string_view key, SecuredInt value) { Set(key, StoredValue::From(value)); }

private:
    // T is deduced from the fallback, so the parameter type of the calling getter decides which
    // stored type is asked for: GetLong asks for int64_t, which an entry written by SetInt does
    // not hold.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const StoredValue* const value = Data()->Find(key);
        return value ? value->As<T>() : fallback;
    }
};
