#pragma once

#include "foundation/storage/IDataPersistent.h"
#include "foundation/storage/ObjectSerializationDataStorage.h"

// What the two stores of records offer to those who keep a record in them.
class IPersistentDataStorage : public ObjectSerializationDataStorage<AbstractPersistentData> {
public:
    void Store(const IDataPersistent& item) { Set(item.Key(), item.GetPersistentData()); }
    bool HasData(std::string_view key) const { return ContainsKey(key); }
    StoredValue GetData(std::string_view key) const { return (*this)[key]; }

    // Binds the item's record when there is one, with TryLoad's treatment of a bad one.
    bool TryBind(IDataPersistent& item) {
        return TryLoad(item.Key(), [&](const StoredValue& record) { item.BindPersistentData(record); });
    }

protected:
    using ObjectSerializationDataStorage::ObjectSerializationDataStorage;
};
