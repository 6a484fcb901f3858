#pragma once

#include <optional>

#include "platform/render/Font.h"
#include "platform/render/Typeface.h"

// The system's fonts that the game writes with. Each is looked for and opened when a character first needs it.
class Fonts {
public:
    static Fonts& Current();

    // Never Typeface::Default.
    Typeface Resolve(Typeface typeface) const { return typeface == Typeface::Default ? defaultTypeface : typeface; }

    // From the Latin and Cyrillic font if that has it, otherwise from the typeface's own.
    Glyph& GlyphFor(char32_t code, Typeface typeface);

private:
    friend void SetDefaultTypeface(Typeface typeface);

    struct Slot {
        Font* Open();

        const char* postScriptName;
        bool sought = false;
        std::optional<Font> font;
    };

    Slot latin{"Roboto-Black"};
    Slot chinese{"NotoSansCJKsc-Bold"};
    Slot japanese{"NotoSansCJKjp-Bold"};
    Typeface defaultTypeface = Typeface::Chinese;
};
