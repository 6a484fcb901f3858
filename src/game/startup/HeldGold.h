#pragma once

#include "foundation/storage/SecuredDouble.h"

// The gold that the screen holds for the player and has not paid yet: an amount that a video or gems multiplied, in the
// popup that collects it; the broken pig of a share; and the offline gold on offer, even while its panel is closed. A
// broken pig of the board is left out, since its cell keeps it in the saves until it pays.
class HeldGold {
public:
    static SecuredDouble Total();
};
