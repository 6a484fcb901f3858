#include "foundation/storage/IDataPersistent.h"

const RecordTable& AbstractPersistentData::Table() {
    static const auto table = RecordTable::Class<AbstractPersistentData>("AbstractPersistentData", {});
    return table;
}
