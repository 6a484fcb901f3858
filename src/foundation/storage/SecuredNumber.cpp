#include "foundation/storage/SecuredNumber.h"

#include "platform/objects/Random.h"

int64_t DrawMaskKey(int bytes) {
    uint64_t key = 0;
    for (int i = 0; i < bytes; ++i) key += uint64_t(Random::Value() * 255) << (8 * i);
    return int64_t(key);
}
