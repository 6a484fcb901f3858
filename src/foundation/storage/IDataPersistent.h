#pragma once

#include <string>

#include "platform/serialization/RecordTable.h"

// The base of the records in "data.dat" and "data2.dat". It adds no members.
struct AbstractPersistentData {
    static const RecordTable& Table();
};

// For a count in a record: throws a StoredDataError unless it lies from 0 to `most`. The default leaves room to count
// on.
int CheckedCount(int count, int most = 1'000'000'000);

// Something that is saved into a store as one record.
//
//     StoredValue Chest::GetPersistentData() const { return StoredValue::From(Data{.purchasedTimes = purchasedTimes});
//     } void Chest::BindPersistentData(const StoredValue& record) { purchasedTimes = record.As<Data>().purchasedTimes;
//     }
class IDataPersistent {
public:
    virtual ~IDataPersistent() = default;

    virtual std::string Key() const = 0;
    virtual StoredValue GetPersistentData() const = 0;

    // Throws a StoredDataError, before changing anything, when the record is of the wrong kind.
    virtual void BindPersistentData(const StoredValue& record) = 0;
};
