#pragma once

#include "scene/kit/Widget.h"

class TopBanner;

// What differs between the top bars, in canvas units.
struct TopBarLayout {
    float notch = 0;  // kept clear at the top
    float counterX;   // of both counters' centres, from the middle
    float counterWidth;
    float buttonsY;  // of the settings and achievements buttons, from the top
    float hpWidth;
};

// Hidden, until the Menu chooses it.
TopBanner& BuildTopBar(const Container& parent, const TopBarLayout& layout);
