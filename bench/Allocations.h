#pragma once

#include <cstdint>

// How often the calling thread has asked for heap memory through `new`.
int64_t AllocationCount();
