/*
 * Replaces the global operator new and delete with malloc and free, so that each thread counts its
 * own allocations.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t count = 0;

}  // namespace

int64_t AllocationCount() {
    return count;
}

void* operator new(size_t size) {
    ++count;
    // malloc(0) may return null, which would pass for a failure here.
    if (void* const memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
