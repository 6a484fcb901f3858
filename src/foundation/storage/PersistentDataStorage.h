#pragma once

#include "foundation/storage/IPersistentDataStorage.h"
#include "foundation/storage/StorageSingleton.h"

// The records of the current run: the board and the card shop's purchases. A prestige empties it.
class PersistentDataStorage : public IPersistentDataStorage, public StorageSingleton<PersistentDataStorage> {
public:
    static constexpr std::string_view InstanceName = "data.dat";

    PersistentDataStorage() : IPersistentDataStorage(InstancePath()) {}
};
