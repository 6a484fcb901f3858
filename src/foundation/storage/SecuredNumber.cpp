/*
 * Draws random mask keys and describes how the four masked number types are stored.
 */
#include "foundation/storage/SecuredNumber.h"

#include "foundation/storage/SecuredDouble.h"
#include "foundation/storage/SecuredLong.h"
#include "platform/objects/Random.h"
#include "platform/serialization/RecordTable.h"

// Fills the key from the lowest byte up: bytes 10 and 2 give 10 + (2 << 8) = 522.
int64_t DrawMaskKey(int bytes) {
    uint64_t key = 0;
    for (int i = 0; i < bytes; ++i) key += uint64_t(Random::Value() * 255) << (8 * i);
    return int64_t(key);
}

template <class Self, class Plain, class KeyType>
const RecordTable& SecuredNumber<Self, Plain, KeyType>::Table() {
    // The masked bits are declared with the plain type's primitive, although the member is an
    // integer.
    static const auto table = RecordTable::Value<Self>(
        Self::STORED_NAME,
        {{"key", &SecuredNumber::key}, {"masked", &SecuredNumber::masked, StoredForm<Plain>::Type().primitive}});
    return table;
}

// The template's body is visible only here, so each masked type needs its own instantiation to
// link.
template const RecordTable& SecuredNumber<SecuredInt, int32_t, int32_t>::Table();
template const RecordTable& SecuredNumber<SecuredLong, int64_t, int64_t>::Table();
template const RecordTable& SecuredNumber<SecuredFloat, float, int64_t>::Table();
template const RecordTable& SecuredNumber<SecuredDouble, double, int64_t>::Table();
