#pragma once

#include "scene/kit/Widget.h"

class BottomBanner;

// What differs between the bottom bars, in canvas units.
struct BottomBarLayout {
    static constexpr float HEIGHT = 150;

    float slotWidth;  // two stand on each side of the generator's button
};

// Hidden, until the Menu chooses it.
BottomBanner& BuildBottomBar(const Container& parent, const BottomBarLayout& layout);
