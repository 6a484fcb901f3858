/*
 * Range-checks counts taken from stored records and describes the base record, which has no
 * members of its own to list.
 */
#include "foundation/storage/IDataPersistent.h"

int CheckedCount(int count, int most) {
    if (count < 0 || count > most) throw StoredDataError("A count of " + std::to_string(count) + " is impossible");
    return count;
}

const RecordTable& AbstractPersistentData::Table() {
    static const auto table = RecordTable::Class<AbstractPersistentData>("AbstractPersistentData", {});
    return table;
}
