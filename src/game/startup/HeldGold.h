#pragma once

#include "foundation/storage/SecuredDouble.h"

// The gold that the screen holds for the player and has not paid yet: an amount that a video or gems multiplied, in the
// popup that collects it; the pig of a share, broken or, while three are whole, the middle one; and the offline gold on
// offer, even while its panel is closed. Each popup counts, a second one of a kind too. A pig of the board is left
// out, since its cell keeps it in the saves until it pays.
class HeldGold {
public:
    static SecuredDouble Total();
};
