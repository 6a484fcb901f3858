#include "scene/hud/CurrencyStrip.h"

#include "presentation/hud/DataInfoDisplay.h"
#include "scene/hud/Counter.h"

Widget<DataInfoDisplay> BuildCurrencyStrip(const Container& parent, bool offersGems) {
    // Opaque, because the top bar's own counters lie right behind it; and under the sheet, whose title may reach it.
    const auto strip = parent.Picture("ui/bar_top").Across(Anchor::Top, 0, 88).Solid();
    strip.Owner().SetPivot(Anchor::Top);
    strip.Owner().SetSiblingIndex(0);
    auto& display = strip.Add<DataInfoDisplay>();
    display.paddingTopScreen = 0;

    const Counter gold(strip, "icons/coin", 196);
    const Counter relics(strip, "icons/relic", 170);
    const Counter gems(strip, "icons/gem", 200);
    gold.pill.At(-228, 4);
    relics.pill.At(-4, 4);
    gems.pill.At(222, 4);
    if (offersGems) gems.PlusButton().Calls(&DataInfoDisplay::ShowGemShop, "ShowGemShop");

    display.goldText = gold.number;
    display.beanText = relics.number;
    display.gemText = gems.number;
    return {strip.Owner(), display};
}
