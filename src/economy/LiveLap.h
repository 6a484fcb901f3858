#pragma once

#include "foundation/storage/SecuredDouble.h"
#include "platform/objects/Delegate.h"

class Lap;

// The economy's view of the lap that is being fought. Chests and achievements pay in multiples of its gold, so that
// their rewards keep up with the player. The arena connects itself when it wakes.
class LiveLap {
public:
    using Source = Delegate<const Lap*()>;

    static void Connect(Source source);

    // What a normal lap of the current stage pays now; 0 while there is no lap.
    static SecuredDouble GoldUnit();
};
