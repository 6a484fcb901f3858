#pragma once

#include "foundation/storage/SecuredDouble.h"

// What the board earned while the player was away.
struct OfflineResult {
    SecuredDouble coin = 0.0;
    int cards = 0;  // of level 1
};
