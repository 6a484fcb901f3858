#include "foundation/storage/SettingDataStorage.h"

SettingDataStorage::SettingDataStorage() : ObjectSerializationDataStorage(InstancePath()) {
    // A value of the wrong type is weeded out here, where it cannot stop the start.
    const double coins = TryLoad<double>(KEY_COINS).value_or(0);
    if (coins < 0 || !std::isfinite(coins)) Discard(KEY_COINS, "it is not an amount of gold");
    TryLoad<int>(KEY_CURRENT_TRACK);
    TryLoad<int64_t>(KEY_LAST_ACTIVE_TIME);
    const int level = TryLoad<SecuredInt>(KEY_SECURED_LEVEL).value_or(SecuredInt());

    // Older files hold the level unmasked.
    const int plainLevel = TryLoad<int>("KEY_CURRENT_LEVEL").value_or(0);
    if (plainLevel != 0 && level == 0) SetSecuredInt(KEY_SECURED_LEVEL, plainLevel);
}

SecuredInt SettingDataStorage::GetSecuredInt(std::string_view key, int fallback) const {
    if (!ContainsKey(key)) return fallback;
    return (*this)[key].As<SecuredInt>();
}
