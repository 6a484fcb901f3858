#pragma once

#include "presentation/hud/DropdownItem.h"

// The two shades in which the rows of a plain list alternate.
struct Stripes {
    static constexpr std::string_view SPRITE = "ui/rounded";
    static constexpr Color LIGHT = Color::Hex(0xffebc2);
    static constexpr Color DARK = Color::Hex(0xffdc98);

    // For a row whose own image is its background.
    static void Apply(Object& row) {
        auto& item = row.Add<DropdownItem>();
        item.backgroundImage = row.Get<Image>();
        item.darkColor = DARK;
        item.SetBackgroundColor(LIGHT);
    }
};
