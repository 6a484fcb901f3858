#pragma once

#include "platform/objects/Math.h"

// The screen as the game sees it: so many pixels, counted from the bottom left and fixed for the run. A window of
// another size shows it scaled.
class Screen {
public:
    static int2 Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect() { return float(Width()) / float(Height()); }
    static Rect Bounds() { return {{}, Size()}; }

    // That of a hand-held screen with this many pixels, since that is what the window stands for.
    static float Dpi();
};
