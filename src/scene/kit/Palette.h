#pragma once

#include "platform/render/TextLayout.h"

// The colours of the interface that are not painted into its sprites.
struct Palette {
    static constexpr Color WHITE{};
    static constexpr Color INK = TextStyle::INK;
    static constexpr Color SOFT_INK = Color::Hex(0x8a6238);
    static constexpr Color DIM = Color::Hex(0x1a1030, 0.72f);
    static constexpr Color GOLD = Color::Hex(0xffd23f);
    static constexpr Color GEM = Color::Hex(0x62ecc8);
    static constexpr Color RELIC = Color::Hex(0xb98bff);
    static constexpr Color GREEN = Color::Hex(0x8be04e);
    static constexpr Color BLUE = Color::Hex(0x5cc8ff);
    static constexpr Color RED = Color::Hex(0xff5a5f);
    static constexpr Color DARK_RED = Color::Hex(0xd02a44);
    static constexpr Color DARK_GREEN = Color::Hex(0x2f8f27);
};

// What a button is for, which gives it its colour.
enum class Tone { Confirm, Navigate, Danger, Gold, Gem, Relic, Orange, Disabled };

// How a text looks. All of them shrink to fit their box.
//
//     Ink::Light(36).In(Palette::GOLD)
//     Ink::Dark(28).Left().Wrapped()
struct Ink {
    static constexpr float SMALLEST = 18;

    static Ink Light(float size) { return {TextStyle::Outlined(size), Palette::WHITE}; }  // on buttons, bars and art
    static Ink Dark(float size) { return {{.size = size}, Palette::INK}; }                // on cream
    static Ink Soft(float size) { return {{.size = size}, Palette::SOFT_INK}; }           // on cream, secondary

    Ink(const TextStyle& base, Color color) : style(base), color(color) {
        style.minSize = std::min(style.size, SMALLEST);
    }

    Ink In(Color tint) const { return {style, tint}; }
    Ink Left() const { return With(&TextStyle::align, TextAlign::Left); }
    Ink Right() const { return With(&TextStyle::align, TextAlign::Right); }
    Ink Top() const { return With(&TextStyle::verticalAlign, TextVerticalAlign::Top); }
    Ink Wrapped() const { return With(&TextStyle::wrap, true); }

    TextStyle style;
    Color color;

private:
    template <class Value>
    Ink With(Value TextStyle::*field, Value value) const {
        Ink ink = *this;
        ink.style.*field = value;
        return ink;
    }
};
