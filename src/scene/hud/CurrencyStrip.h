#pragma once

#include "scene/kit/Widget.h"

class DataInfoDisplay;

// The player's gold, gems and relics along the top of the screen, 88 units high, for a shop to show: pass the popup's
// `screen`. It keeps itself up to date. With `offersGems`, the gems have a button that opens the gem shop.
Widget<DataInfoDisplay> BuildCurrencyStrip(const Container& parent, bool offersGems = true);
