#pragma once

#include "scene/kit/Widget.h"

class TapTap;

// The generator's button, 244 by 136 units, for the bottom bar to place.
Widget<TapTap> BuildTapButton(const Container& parent);
