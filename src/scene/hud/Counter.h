#pragma once

#include "scene/kit/Widget.h"

// A balance: a dark pill with the number in it, and the currency's icon over its left end.
struct Counter {
    Counter(const Container& parent, std::string_view iconSprite, float width);

    // A green plus over the right end.
    Widget<RippleButton> PlusButton() const;

    const Widget<Image> pill;
    const Widget<Text> number;
    const Widget<Image> icon;
};
