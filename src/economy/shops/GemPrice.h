#pragma once

#include <cstdint>

// The first step of whatever costs gems.
namespace GemPrice {

// Whether the player has that many. When not, a sound and a toast say so, and nothing else happens.
bool Check(int64_t price);

}  // namespace GemPrice
